#include "game/room/MainController.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Wallet.h"
#include "game/room/Button3D.h"
#include "game/room/Mode.h"
#include "game/windows/WindowInfo.h"
#include "game/windows/Windows.h"

namespace roomie {

void MainController::Reflect(Reflector<MainController>& r) {
    ROOMIE_FIELDS(r, modes, uiPanelRect, mainModeButton, coinsText, disableMaterial, enabledMaterial, blockMaterial,
                  mainButtons, modeButtons, adaptiveBannerUI, coinsCountForAd);
    r.required("modes");
    r.method("UpdateCoinsCount", &MainController::UpdateCoinsCount);
    r.method("BUTTON_ChangeMode", &MainController::BUTTON_ChangeMode);
    r.method("UpdateButtonsPosition", &MainController::UpdateButtonsPosition);
    r.method("WatchAds", &MainController::WatchAds);
    r.method("AddCoins", static_cast<void (MainController::*)(int)>(&MainController::AddCoins));
    r.method("AddCoins", static_cast<void (MainController::*)()>(&MainController::AddCoins));
    r.method("UpdateBannerSize", &MainController::UpdateBannerSize);
}

namespace {

std::string coinsMessage(int coins) {
    std::string text = MainController::kCoinsReceived;
    // The template must contain {0}, or replace would throw. For 200 the result is "You have
    // received 200 coins!".
    text.replace(text.find("{0}"), 3, std::to_string(coins));
    return text;
}

void openInfo(const std::string& text) {
    if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(text, {}, "Ok");
}

}  // namespace

// The pill follows the balance shown or not: the shop hides the room's interface, and the pill
// must be right the moment it comes back.
void MainController::Awake() {
    LocalSingleton::Awake();
    if (Service<MainController>::slot.get() != this) return;  // a duplicate: its object is gone
    const Ref<MainController> self(this);
    coinsListener_.Listen([this] {
        if (coinsText) UpdateCoinsCount();
    });
    rewardedClosedListener_ = AdsManager::OnRewardedClosed.Add([self] {
        if (MainController* c = self.get()) c->RewardedAdClosed();
    });
    bannerLoadedListener_ = AdsManager::OnBannerLoaded.Add([self] {
        if (MainController* c = self.get()) c->UpdateBannerSize();
    });
}

void MainController::OnDestroy() {
    AdsManager::OnRewardedClosed.Remove(rewardedClosedListener_);
    AdsManager::OnBannerLoaded.Remove(bannerLoadedListener_);
}

void MainController::Start() {
    if (SaveManager::isNewGame()) {
        Wallet::StartWith(kStartingCoins, "a new game");
        SaveManager::isNewGame(false);
    }
    Time::targetFrameRate(kTargetFrameRate);
    UpdateCoinsCount();
    BUTTON_ChangeMode(kMainModeIndex);
    // The main mode's button shows pushed from the start: no hand, no sound.
    mainModeButton->SetButtonState(true, true);
}

void MainController::UpdateCoinsCount() {
    coinsText->text = std::to_string(Wallet::balance());
    FitCoinsLabel();
}

void MainController::FitCoinsLabel() {
    Text& label = *coinsText;
    auto* labelRect = label.GetComponent<RectTransform>();
    SceneObject* pillObject = label.object().parent();
    auto* pill = pillObject ? pillObject->GetComponent<RectTransform>() : nullptr;
    if (!labelRect || !pill) return;
    if (coinsFontSize_ <= 0) {
        coinsFontSize_ = label.fontSize;
        coinsPillWidth_ = pill->sizeDelta().x;
    }
    // The label stretches across the pill (anchors 0 to 1) between fixed margins.
    const float margins = labelRect->offsetMin.x - labelRect->offsetMax.x;
    label.fontSize = coinsFontSize_;
    const float wanted = label.preferredWidth() + margins;
    const float width = std::clamp(wanted, coinsPillWidth_, std::max(coinsPillWidth_, kCoinsPillMaxWidth));
    pill->offsetMax.x = pill->offsetMin.x + width;
    if (wanted > width) label.fontSize = coinsFontSize_ * (width - margins) / (wanted - margins);
}

void MainController::BUTTON_ChangeMode(int modeIndex) {
    // List order matters: a mode earlier in the list opens before a later one closes.
    const int count = static_cast<int>(modes.size());
    // An index outside the list closes all modes. Going from mode 2 to 0 opens 0 first; going from
    // 0 to 2 closes 0 first.
    for (int i = 0; i < count; ++i) modes[i]->SetModeActive(i == modeIndex);
}

void MainController::UpdateButtonsPosition() {
    // The casts avoid integer division: 1080 by 1920 gives 0.5625, which puts the group at x of
    // about -1.21.
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    Transform& t = *mainButtons;
    const Vector3 p = t.position();
    t.position(Vector3(aspect * kButtonsShiftPerAspect, p.y, p.z));
}

}  // namespace roomie

namespace roomie {

void MainController::WatchAds() {
    AdsManager* ads = AdsManager::Instance();
    if (!ads->rewardedAd) return;   // the advert network never became ready
    // Music pauses only for an advert that will play: nothing shown, nothing would resume it.
    const bool shows = ads->IsRewardedAdLoaded();
    const Ref<MainController> self(this);
    // The service credits the coins itself: they are paid even if this room is gone by then. Then
    // the room there now (this one, or the one a reload made) shows them; elsewhere only the music
    // this call paused comes back.
    ads->ShowRewardedAd(coinsCountForAd, [self] {
        MainController* c = self.get();
        if (!c) c = Service<MainController>::IfLive().get();
        if (c) c->ShowAdReward();
        else SoundManager::Instance()->UnPauseMusic();
    });
    if (!shows) return;
    AudioSource* music = SoundManager::Instance()->music.get();
    musicPausedForAd_ = music && music->isPlaying();
    SoundManager::Instance()->PauseMusic();
}

void MainController::RewardedAdClosed() {
    if (!musicPausedForAd_) return;
    musicPausedForAd_ = false;
    SoundManager::Instance()->UnPauseMusic();
}

void MainController::AddCoins() {
    Wallet::Earn(coinsCountForAd, "a rewarded advert");
    ShowAdReward();
}

void MainController::ShowAdReward() {
    musicPausedForAd_ = false;
    SoundManager::Instance()->UnPauseMusic();
    openInfo(coinsMessage(coinsCountForAd));
    SoundManager::Instance()->PlayClip(Assets::TryLoad<AudioClip>(kCoinsEarnSound), 1, 1);
}

void MainController::AddCoins(int coinsToAdd) {
    Wallet::Earn(coinsToAdd, "coins received");
    openInfo(coinsMessage(coinsToAdd));
}

void MainController::UpdateBannerSize() {
    if (!adaptiveBannerUI) return;
    // Without a loaded banner the height is 0, which lowers the panel again.
    const float h = AdsManager::bannerLoaded ? AdsManager::Instance()->bannerSizePixels : 0.0f;
    const float safeHeight = Screen::safeArea().height;
    RectTransform* panel = uiPanelRect.get();
    // A zero safe height would divide by zero below.
    if (!panel || safeHeight <= 0) return;
    // A banner of 100 pixels in a safe height of 2000 lifts the panel by 0.05 * 600 = 30.
    panel->offsetMin.y = h / safeHeight * kBannerLiftScale;
}

}  // namespace roomie
