/*
 * Holds one process-wide pointer to the installed backend and forwards Initialize to it. The
 * pointer is not owned: whoever installs a backend keeps it alive until another, or null, replaces
 * it.
 */
#include "engine/ads/AdNetwork.h"

#include "engine/core/Log.h"

namespace roomie {
namespace {

AdBackend* gBackend = nullptr;   // main thread only

}  // namespace

void AdNetwork::Initialize(std::function<void()> onComplete) {
    if (!gBackend) {
        Log::Info("adverts are off: the advert network is not initialised");
        return;
    }
    gBackend->Initialize(std::move(onComplete));
}

void AdNetwork::Install(AdBackend* backend) { gBackend = backend; }

AdBackend* AdNetwork::backend() { return gBackend; }

}  // namespace roomie
