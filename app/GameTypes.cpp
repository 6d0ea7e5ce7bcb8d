#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/extras/TileSetter.h"
#include "game/room/Mode.h"

namespace roomie {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    // One line per behaviour type, grouped by folder.
    TypeRegistry::Register<Mode>();
    TypeRegistry::Register<TileSetter>();
}

}  // namespace roomie
