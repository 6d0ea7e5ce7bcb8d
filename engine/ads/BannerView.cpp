/*
 * Forwards a game's banner calls to the network backend installed when the view was built. Once
 * that backend is no longer the installed one, calls do nothing and the height is 0.
 */
#include "engine/ads/BannerView.h"

#include "engine/ads/AdNetwork.h"

namespace roomie {

BannerView::BannerView(std::string unitId, AdSize, AdPosition) : unitId_(std::move(unitId)), backend_(AdNetwork::backend()) {
    if (backend_) unit_ = backend_->CreateUnit(AdKind::Banner, unitId_);
}

BannerView::~BannerView() {
    if (live()) backend_->DestroyUnit(unit_);
}

// Compares pointers only, so a backend that is already gone is not touched, even by the
// destructor.
bool BannerView::live() const { return backend_ && AdNetwork::backend() == backend_; }

void BannerView::LoadAd(const AdRequest&) {
    if (!live()) return;
    AdEvents e;
    e.loaded = OnBannerAdLoaded;
    e.failedToLoad = OnBannerAdLoadFailed;
    backend_->SetEvents(unit_, std::move(e));
    backend_->Load(unit_);
}

void BannerView::Show() {
    if (live()) backend_->Show(unit_);
}

void BannerView::Hide() {
    if (live()) backend_->Hide(unit_);
}

float BannerView::GetHeightInPixels() const { return live() ? backend_->HeightInPixels(unit_) : 0.0f; }

}  // namespace roomie
