#pragma once
// The main scene's controller: starts a new game, shows the coins balance, holds the ordered list of
// activity modes and switches between them, and carries the materials and button groups the 3D
// buttons and the shops use.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/LocalSingleton.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Button3D;
class Material;
class Mode;
class RectTransform;
class Text;
class Transform;

class MainController : public LocalSingleton<MainController> {
    ROOMIE_REFLECT(MainController)

    static constexpr int kStartingCoins = 100;
    static constexpr int kTargetFrameRate = 60;      // frames per second
    static constexpr int kMainModeIndex = 1;         // the main mode's place in `modes`
    static constexpr float kButtonsShiftPerAspect = -2.15f;  // world x of mainButtons per width/height
    static constexpr float kBannerLiftScale = 600;   // interface lift per banner share of the safe area
    static constexpr const char* kCoinsReceived = "You have received {0} coins!";
    static constexpr const char* kCoinsEarnSound = "Sounds/coinsEarn";
    static constexpr float kCoinsPillMaxWidth = 560;  // canvas units; past it the digits shrink instead

    std::vector<Ref<Mode>> modes;
    Ref<RectTransform> uiPanelRect;
    Ref<Button3D> mainModeButton;
    Ref<Text> coinsText;
    std::shared_ptr<Material> disableMaterial;
    std::shared_ptr<Material> enabledMaterial;
    std::shared_ptr<Material> blockMaterial;
    Ref<Transform> mainButtons;
    Ref<Transform> modeButtons;
    bool adaptiveBannerUI = false;
    int coinsCountForAd = 200;

    // Shows the balance; the wallet calls it on every change for as long as the controller lives.
    void UpdateCoinsCount();
    void BUTTON_ChangeMode(int modeIndex);
    void UpdateButtonsPosition();
    // A rewarded advert for coinsCountForAd coins, when the advert service is ready.
    void WatchAds();
    // The reward of a watched advert: music back, coins, a message and the coins sound.
    void AddCoins();
    // Coins from elsewhere (a promo code): coins and a message only.
    void AddCoins(int coinsToAdd);
    // Lifts the room's interface above the banner when adaptiveBannerUI is set.
    void UpdateBannerSize();
    // A rewarded advert closed: music that WatchAds paused plays again, reward or not.
    void RewardedAdClosed();

protected:
    // The service's creation step, then listening to the advert service.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    bool musicPausedForAd_ = false;
    WalletListener coinsListener_;
    int rewardedClosedListener_ = 0;
    int bannerLoadedListener_ = 0;

    // What the player sees of an advert's reward, once the advert service has credited the coins.
    void ShowAdReward();

    // Widens the coins pill to its label, up to kCoinsPillMaxWidth, then shrinks the label's font.
    void FitCoinsLabel();

    float coinsFontSize_ = 0;   // the label's size from scene data, before any fitting
    float coinsPillWidth_ = 0;  // the pill's width from scene data: it never gets narrower
};

}  // namespace roomie
