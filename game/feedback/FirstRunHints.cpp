#include "game/feedback/FirstRunHints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/Services.h"
#include "game/props/DragRigidbody.h"
#include "game/room/GrabController.h"
#include "game/room/Mode.h"

namespace roomie {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kChestHeight = 0.6f;     // world units above the character's feet: where to swipe, clear of the face
constexpr float kSwipeReach = 140;       // canvas units the hand travels up and down
constexpr float kDragReach = 240;        // canvas units the hand pulls the toy sideways
constexpr float kTapDepth = 0.14f;       // the hand's scale dip on a tap
constexpr float kPillGap = 250;          // canvas units from the fingertip down to the line's middle
constexpr float kPillAbove = 150;        // canvas units above the fingertip when below would not fit
constexpr float kEdgeMargin = 90;        // canvas units the line keeps from the screen's edges
constexpr float kPillPadding = 70;       // canvas units either side of the line
constexpr float kGlyphWidth = 0.6f;      // of the font size: a line's width estimate per character

bool advertShowing() {
    const Ref<AdsManager> ads = Service<AdsManager>::IfLive();
    return ads && ads->fullScreenShowing();
}
}  // namespace

void FirstRunHints::Reflect(Reflector<FirstRunHints>& r) {
    ROOMIE_FIELDS(r, canvas, hand, handImage, pill, pillImage, line, mainMode, character, toy, button3D, menuButton,
                  menuWindow, dragger, grab, idleSeconds, current, visible);
}

std::string FirstRunHints::LineFor(const std::string& name) {
    if (name == "swipe") return "Swipe the character up or down";
    if (name == "drag") return "Drag a toy around";
    if (name == "button") return "Press a big button";
    if (name == "menu") return "Open the menu";
    return {};
}

void FirstRunHints::Start() {
    windows_.Collect();
    current = sequence_.Current();
    alpha_ = 0;
    ApplyAlpha();
}

void FirstRunHints::Update() {
    if (current.empty()) return;
    WatchGestures();
    const std::string next = sequence_.Current();
    if (next != current) {
        // Done: it leaves at once, and the next one waits for its own quiet moment.
        current = next;
        visible = false;
    }
    const bool blocked = current.empty() || Blocked();
    if (Input::touchCount() > 0) untouched_ = 0;
    else untouched_ += Time::unscaledDeltaTime();
    // Once up, a hint stays while the player plays on; it waits for a quiet moment only to appear.
    const bool want = !blocked && (visible || untouched_ >= idleSeconds);
    const float step = Time::unscaledDeltaTime() / kFadeSeconds;
    alpha_ = want ? std::min(1.0f, alpha_ + step) : 0.0f;  // leaves at once, as the gesture lands
    if (!want) visible = false;
    else if (!visible) {
        visible = true;
        loopTime_ = 0;
    }
    if (visible) {
        loopTime_ += Time::unscaledDeltaTime();
        Place(loopTime_);
    }
    ApplyAlpha();
}

void FirstRunHints::WatchGestures() {
    if (GrabController* g = grab.get(); g && g->IsBusy()) HintSequence::MarkDone("button");
    if (SceneObject* m = menuWindow.get(); m && m->activeInHierarchy()) HintSequence::MarkDone("menu");
    if (Input::touchCount() == 0) return;
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        touching_ = true;
        dragged_ = false;
        touchStart_ = t.position;
    }
    if (!touching_) return;
    if (DragRigidbody* d = dragger.get(); d && d->selected()) dragged_ = true;
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return;
    touching_ = false;
    if (dragged_) {
        HintSequence::MarkDone("drag");
        return;
    }
    const Vector2 travel = t.position - touchStart_;
    const bool inMain = mainMode.get() && mainMode->IsActive();
    if (inMain && std::abs(travel.y) > kSwipeTravel * Screen::height() && std::abs(travel.y) > std::abs(travel.x))
        HintSequence::MarkDone("swipe");
}

bool FirstRunHints::Blocked() const {
    if (!mainMode.get() || !mainMode->IsActive()) return true;
    if (advertShowing()) return true;
    return windows_.AnyOpen();
}

Vector2 FirstRunHints::ScreenOf(const std::string& name) const {
    if (name == "menu") {
        if (RectTransform* r = menuButton.get()) {
            const Rect rect = r->screenRect();
            return Vector2(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
        }
        return Vector2(0);
    }
    Camera* cam = Camera::main();
    Vector3 world(0);
    if (name == "swipe" && character.get()) world = character->position() + Vector3(0, kChestHeight, 0);
    if (name == "drag" && toy.get()) world = toy->position();
    if (name == "button" && button3D.get()) world = button3D->position();
    if (!cam) return Vector2(0);
    const Vector3 p = cam->WorldToScreenPoint(world);
    // A toy flung out of sight: point at the middle of the screen instead of off it.
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > Screen::width() || p.y > Screen::height())
        return Vector2(Screen::width() * 0.5f, Screen::height() * 0.5f);
    return Vector2(p.x, p.y);
}

void FirstRunHints::Place(float time) {
    RectTransform* h = hand.get();
    RectTransform* p = pill.get();
    Canvas* c = canvas.get();
    if (!h || !p || !c) return;
    const float scale = std::max(c->scaleFactor(), 0.01f);
    const Vector2 tip = ScreenOf(current) / scale;
    const float phase = std::fmod(time, kLoopSeconds) / kLoopSeconds;   // 0..1 through one round
    Vector2 offset(0);
    float press = 1;
    if (current == "swipe") {
        offset.y = kSwipeReach * std::sin(phase * 2 * kPi);
    } else if (current == "drag") {
        // Press on the toy, pull it aside, lift and come back.
        const float pull = phase < 0.15f ? 0 : phase < 0.7f ? (phase - 0.15f) / 0.55f : 1 - (phase - 0.7f) / 0.3f;
        offset.x = kDragReach * std::clamp(pull, 0.0f, 1.0f);
        press = phase < 0.7f ? 1 - kTapDepth : 1;
    } else {
        press = 1 - kTapDepth * std::max(0.0f, std::sin(phase * 2 * kPi));
    }
    h->anchoredPosition(tip + offset);
    h->transform().localScale(Vector3(press, press, 1));

    const Vector2 canvasSize(Screen::width() / scale, Screen::height() / scale);
    float y = tip.y - kPillGap;
    if (y < kEdgeMargin * 2) y = tip.y + kPillAbove;
    const float width = std::min(canvasSize.x - 2 * kEdgeMargin,
                                 line.get() ? line->fontSize * kGlyphWidth * line->text.size() + 2 * kPillPadding : 600);
    const float half = width * 0.5f;
    const float x = std::clamp(tip.x, kEdgeMargin + half, canvasSize.x - kEdgeMargin - half);
    p->sizeDelta(Vector2(width, p->sizeDelta().y));
    p->anchoredPosition(Vector2(x, std::clamp(y, kEdgeMargin, canvasSize.y - kEdgeMargin)));
}

void FirstRunHints::ApplyAlpha() {
    if (Text* t = line.get()) {
        const std::string text = LineFor(current);
        if (text != shownLine_) t->text = shownLine_ = text;
        t->color.a = alpha_;
        t->outlineColor.a = alpha_;
    }
    if (Image* i = handImage.get()) i->color.a = alpha_;
    if (Image* i = pillImage.get()) i->color.a = alpha_ * kPillBaseAlpha;
    const bool show = alpha_ > 0;
    if (RectTransform* h = hand.get(); h && h->object().activeSelf() != show) h->object().SetActive(show);
    if (RectTransform* p = pill.get(); p && p->object().activeSelf() != show) p->object().SetActive(show);
}

}  // namespace roomie
