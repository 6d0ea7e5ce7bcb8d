/*
 * Turns a tap on the advert's close control into SimulatedAdNetwork::CloseShowing; in a world
 * without that system the tap does nothing.
 */
#include "engine/ads/AdCloseControl.h"

#include "engine/core/World.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void AdCloseControl::Reflect(Reflector<AdCloseControl>& r) { r.method("Close", &AdCloseControl::Close); }

void AdCloseControl::Close() {
    if (auto* network = object().world().GetSystem<SimulatedAdNetwork>()) network->CloseShowing();
}

}  // namespace roomie
