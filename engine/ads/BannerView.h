#pragma once
// A banner strip of a standard size at an edge of the screen. Once loaded it shows until hidden.
// Set the handlers before LoadAd; they run on the network's thread.
#include <functional>
#include <string>

#include "engine/ads/AdBackend.h"
#include "engine/ads/AdRequest.h"

namespace roomie {

enum class AdSize { Banner };           // 320 x 50 density-independent pixels
enum class AdPosition { Bottom };

class BannerView {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    std::function<void()> OnBannerAdLoaded;
    std::function<void(const std::string& message)> OnBannerAdLoadFailed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Screen pixels; 0 while no network serves it.
    float GetHeightInPixels() const;

private:
    bool live() const;

    std::string unitId_;
    AdBackend* backend_;
    int unit_ = -1;
};

}  // namespace roomie
