#include "engine/ads/FullScreenAd.h"

#include "engine/ads/AdNetwork.h"

namespace roomie {

FullScreenAd::FullScreenAd(AdKind kind, std::string unitId) : unitId_(std::move(unitId)), backend_(AdNetwork::backend()) {
    if (backend_) unit_ = backend_->CreateUnit(kind, unitId_);
}

FullScreenAd::~FullScreenAd() {
    // The network may outlive the game's handle (or go first at shut-down): only a live one forgets it.
    if (backend_ && AdNetwork::backend() == backend_) backend_->DestroyUnit(unit_);
}

AdEvents FullScreenAd::events() const {
    AdEvents e;
    e.loaded = OnAdLoaded;
    e.failedToLoad = OnAdFailedToLoad;
    e.closed = OnAdClosed;
    return e;
}

void FullScreenAd::LoadAd(const AdRequest&) {
    if (!backend_ || AdNetwork::backend() != backend_) return;
    backend_->SetEvents(unit_, events());
    backend_->Load(unit_);
}

bool FullScreenAd::IsLoaded() const { return backend_ && AdNetwork::backend() == backend_ && backend_->IsLoaded(unit_); }

void FullScreenAd::Show() {
    if (backend_ && AdNetwork::backend() == backend_) backend_->Show(unit_);
}

}  // namespace roomie
