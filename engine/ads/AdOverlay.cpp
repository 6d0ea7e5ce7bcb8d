/*
 * Shows the simulated network's adverts on a canvas of its own: a banner strip at the bottom, and
 * a full-screen card with a title, a countdown and a close control. Show takes the whole state on
 * each call; the first one with something to show builds the object tree, which outlives scene
 * loads, and later ones only switch the two parts on or off and refresh their text and size.
 * Closing goes out through AdCloseControl, so nothing here decides when an advert ends.
 */
#include "engine/ads/AdOverlay.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/ads/AdCloseControl.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace roomie {
namespace {

// Canvas units on the 1080-wide reference.
constexpr float kCloseSize = 150;
constexpr float kEdgeMargin = 70;
constexpr float kTitleSize = 88;
constexpr float kBodySize = 48;
constexpr float kCountdownSize = 56;
constexpr float kBannerTextShare = 0.3f;     // of the banner's height

const Color kBackdrop{0.118f, 0.165f, 0.267f, 1};   // navy, opaque as an advert is
const Color kCard{0.294f, 0.639f, 0.961f, 1};           // info blue
const Color kGold{1.0f, 0.784f, 0.239f, 1};
const Color kBannerColor{0.97f, 0.97f, 0.99f, 1};
const Color kNavy{0.118f, 0.165f, 0.267f, 1};

// Anchors are fractions of the parent, and the offsets run from them to the lower-left and
// upper-right corners. Where both anchors are equal the offsets alone give the size: the card's
// -440 to 440 by -520 to 520 is 880 by 1040 units around the centre.
SceneObject* rect(SceneObject* parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin,
                  Vector2 offsetMax) {
    SceneObject* o = SceneObject::Create(name, parent);
    auto* r = o->AddComponent<RectTransform>();
    r->anchorMin = anchorMin;
    r->anchorMax = anchorMax;
    r->offsetMin = offsetMin;
    r->offsetMax = offsetMax;
    return o;
}

SceneObject* fill(SceneObject* parent, const char* name) { return rect(parent, name, {0, 0}, {1, 1}, {0, 0}, {0, 0}); }

// A generated picture when the build made it; a plain colour otherwise.
std::shared_ptr<Sprite> picture(const char* path, Vector4 border) {
    auto texture = Assets::TryLoad<Texture>(path);
    if (!texture) return nullptr;
    auto sprite = Sprite::Create(texture);
    sprite->border = border;
    return sprite;
}

// A null sprite leaves a plain rectangle of the colour. A sprite with a border is sliced, so its
// corners keep their shape when the rectangle stretches.
Image* image(SceneObject* o, Color color, std::shared_ptr<Sprite> sprite, bool catchesPointer) {
    auto* i = o->AddComponent<Image>();
    i->color = color;
    i->sprite = std::move(sprite);
    if (i->sprite && i->sprite->border != Vector4(0)) i->type = ImageType::Sliced;
    i->raycastTarget = catchesPointer;
    return i;
}

Text* label(SceneObject* o, const std::string& text, float size, bool bold, Color color = {1, 1, 1, 1}) {
    auto* t = o->AddComponent<Text>();
    t->text = text;
    t->fontSize = size;
    t->bold = bold;
    t->color = color;
    t->shadow = color.x > 0.5f;   // white text gets the soft navy shadow
    // Labels let the pointer through, so a tap on the close control's "X" lands on the control
    // behind it.
    t->raycastTarget = false;
    return t;
}

// Seconds round up, so 4.2 left reads 5, and negative time counts as 0. A rewarded advert goes by
// rewardEarned rather than the clock: it reads "Reward in 0 s" until that flag is set.
std::string countdownText(const AdOverlayState& s) {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, s.secondsLeft)));
    if (s.rewarded) return s.rewardEarned ? "Reward earned! Close the advert to go on."
                                          : "Reward in " + std::to_string(seconds) + " s";
    return seconds > 0 ? "The advert ends in " + std::to_string(seconds) + " s" : "Thanks for watching!";
}

}  // namespace

void AdOverlay::build(World& world) {
    SceneObject* root = world.CreateObject("Advert Overlay");
    World::DontDestroyOnLoad(root);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    root_ = root;

    // The banner first: a full-screen advert covers it.
    SceneObject* banner = rect(root, "Banner", {0.5f, 0}, {0.5f, 0}, {0, 0}, {0, 0});
    // The strip has no size yet: showBanner sets its offsets from the state's pixel size.
    image(banner, kBannerColor, nullptr, true);
    banner_ = banner;
    SceneObject* bannerLabel = fill(banner, "Text");
    bannerText_ = label(bannerLabel, "Test Ad  \xE2\x80\xA2  Roomie: dress up your plush!", 40, true, kNavy);
    bannerText_->wrap = false;

    SceneObject* advert = fill(root, "Advert");
    image(advert, kBackdrop, nullptr, true);   // swallows every tap meant for the game
    advert_ = advert;
    SceneObject* card = rect(advert, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {-440, -520}, {440, 520});
    image(card, kCard, picture("Textures/ui_panel", {64, 64, 64, 64}), false);
    SceneObject* icon = rect(card, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {-170, 40}, {170, 380});
    // Without the picture no Image is added, since a null sprite would draw a white square.
    if (auto star = picture("Textures/icon_star", Vector4(0))) image(icon, {1, 1, 1, 1}, star, false)->preserveAspect = true;
    SceneObject* title = rect(card, "Title", {0, 0.5f}, {1, 0.5f}, {40, -140}, {-40, 10});
    title_ = label(title, "", kTitleSize, true);
    SceneObject* body = rect(card, "Body", {0, 0.5f}, {1, 0.5f}, {60, -330}, {-60, -160});
    label(body, "Roomie's own test advert: no network, nothing to buy.", kBodySize, false);
    SceneObject* countdown = rect(card, "Countdown", {0, 0}, {1, 0}, {40, 40}, {-40, 170});
    countdown_ = label(countdown, "", kCountdownSize, true, kGold);
    countdown_->shadow = true;

    // Measured back from the top-right corner: 70 + 150 gives offsets from -220 to -70, a 150-unit
    // square.
    SceneObject* close = rect(advert, "Close", {1, 1}, {1, 1}, {-kEdgeMargin - kCloseSize, -kEdgeMargin - kCloseSize},
                              {-kEdgeMargin, -kEdgeMargin});
    image(close, {0.898f, 0.282f, 0.302f, 1}, picture("Textures/ui_round", Vector4(0)), true);
    close->AddComponent<AdCloseControl>();
    SceneObject* cross = rect(close, "Icon", {0.2f, 0.2f}, {0.8f, 0.8f}, {0, 0}, {0, 0});
    if (auto x = picture("Textures/icon_close", Vector4(0))) image(cross, {1, 1, 1, 1}, x, false);
    else label(cross, "X", kCloseSize * 0.5f, true);
}

void AdOverlay::Show(World& world, const AdOverlayState& state) {
    // Once the tree is built, an all-hidden state must get past this line, or the parts would stay
    // on screen.
    if (!root_ && !state.fullScreen && !state.banner) return;   // nothing shown yet, nothing to build
    if (!root_) build(world);
    showFullScreen(state);
    showBanner(world, state);
}

void AdOverlay::showFullScreen(const AdOverlayState& state) {
    if (!advert_) return;
    if (advert_->activeSelf() != state.fullScreen) advert_->SetActive(state.fullScreen);
    if (!state.fullScreen) return;
    title_->text = state.rewarded ? "Rewarded advert" : "Advert";
    const std::string text = countdownText(state);
    // Written only when the wording changes, so calls within the same second leave the label
    // alone.
    if (text != shownCountdown_) countdown_->text = shownCountdown_ = text;
}

void AdOverlay::showBanner(World& world, const AdOverlayState& state) {
    if (!banner_) return;
    if (banner_->activeSelf() != state.banner) banner_->SetActive(state.banner);
    if (!state.banner) return;
    // Pixels to canvas units, sitting on the safe area's lower edge.
    const float k = root_->GetComponent<Canvas>()->scaleFactor();
    // At a scale factor of 0.5, a strip of 480 by 75 pixels becomes 960 by 150 units: it spans
    // -480 to 480 about the centre, and its text is 45 units high.
    const float w = state.bannerWidthPixels / k;
    const float h = state.bannerHeightPixels / k;
    const float bottom = world.screen().safeArea.y / k;
    auto* r = banner_->GetComponent<RectTransform>();
    r->offsetMin = {-w / 2, bottom};
    r->offsetMax = {w / 2, bottom + h};
    bannerText_->fontSize = h * kBannerTextShare;
}

}  // namespace roomie
