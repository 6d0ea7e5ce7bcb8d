/*
 * Finds the control under each pointer at frame start, sends it hooks, and at render draws from
 * the same layout. Raycast picks the graphic, handlerOf the object that answers for it, and send
 * calls the hook on that object's behaviours. The primary pointer's state is in hovered_, pressed_
 * and captured_, while other fingers have entries in fingerPresses_. A frame settles hover first,
 * then press or drag, capture, release, and last the other fingers.
 */
#include "engine/ui/UISystem.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace roomie {

UISystem::UISystem() = default;
UISystem::~UISystem() = default;

std::optional<Vector2> UISystem::ScreenPointOf(SceneObject& object) {
    if (!Canvas::RootOf(object)) return std::nullopt;
    return RectTransform::FrameOf(object).Centre();
}

const UiLayout& UISystem::layout() {
    layout_.Refresh();
    return layout_;
}

Graphic* UISystem::Raycast(Vector2 screen) {
    const UiLayout& l = layout();
    // From the end, because the layout is in drawing order and the last graphic drawn lies on top.
    for (int i = l.count() - 1; i >= 0; --i)
        if (l.graphic(i).raycastTarget && l.Contains(i, screen)) return &l.graphic(i);
    return nullptr;
}

SceneObject* UISystem::handlerOf(Graphic& g) {
    // A disabled Selectable is passed over and the search goes on upwards. The interactable flag
    // is not looked at here, so a control with it off still receives the hooks.
    for (SceneObject* o = &g.object(); o; o = o->parent())
        if (Selectable* s = o->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return o;
    return &g.object();
}

void UISystem::send(SceneObject* target, void (*hook)(Behaviour&)) {
    if (!target) return;
    // The list is complete before the first hook runs, so a behaviour added by a hook gets nothing
    // from this event.
    std::vector<Ref<Behaviour>> receivers;
    for (int i = 0; i < target->behaviourCount(); ++i) receivers.emplace_back(target->behaviour(i));
    // A hook may destroy or disable its neighbours; each is asked afresh.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) hook(*b);
}

void UISystem::OnSceneLoaded() {
    RenderSystem* render = World::Current().GetSystem<RenderSystem>();
    if (!render || !render->backend()) return;
    const UiLayout& l = layout();
    for (int i = 0; i < l.count(); ++i) {
        auto picture = l.graphic(i).picture();
        if (picture && !TextureAtlas::Shared().Holds(*picture)) render->Prefetch(picture);
    }
}

void UISystem::OnFrameStart() {
    World& world = World::Current();
    // Tried each frame until a render system is found, then not again.
    if (!registered_)
        if (auto* render = world.GetSystem<RenderSystem>()) {
            render->SetOverlay(this);
            registered_ = true;
        }
    InputSystem* input = world.GetSystem<InputSystem>();
    if (!input) return;
    const Vector2 pointer = input->pointerPosition();
    Graphic* hit = Raycast(pointer);
    SceneObject* over = hit ? handlerOf(*hit) : nullptr;

    if (over != hovered_.get()) {
        send(hovered_.get(), &BehaviourHooks::PointerExit);
        hovered_ = over;
        send(over, &BehaviourHooks::PointerEnter);
    }
    if (input->pointerDown()) {
        // A refused press leaves pressed_ null, so no drag, release or click follows. The pointer
        // still counts as captured while it is over the control.
        pressed_ = landsOnReplacement(over) ? nullptr : over;
        send(pressed_.get(), &BehaviourHooks::PointerDown);
    } else if (input->pointerHeld() && pressed_) {
        send(pressed_.get(), &BehaviourHooks::PointerDrag);  // every held frame, as on colliders
    }
    // Pressed on UI: the press stays with the UI until it is let go, wherever the pointer goes.
    captured_ = over != nullptr || (pressed_.get() != nullptr && (input->pointerHeld() || input->pointerUp()));
    // Comes after captured_ is worked out: were pressed_ cleared earlier, a press let go off the
    // UI would not count as captured in its last frame.
    if (input->pointerUp() && pressed_) {
        SceneObject* was = pressed_.get();
        send(was, &BehaviourHooks::PointerUp);
        if (was == over) {
            // Noted before the click goes out, since its hook may hide or move the control and the
            // frame kept must be the one that was tapped.
            noteClick(*was);
            send(was, &BehaviourHooks::PointerUpAsButton);
        }
        pressed_ = nullptr;
    }
    input->pointerCaptured(captured_);
    otherFingers(*input);
}

void UISystem::noteClick(SceneObject& clicked) {
    clicked_ = &clicked;
    clickedFrame_ = RectTransform::FrameOf(clicked);
    clickedAt_ = World::Current().time().unscaledTime;
}

bool UISystem::landsOnReplacement(SceneObject* over) const {
    const SceneObject* was = clicked_.get();
    if (!over || over == was || clickedAt_ < 0) return false;
    // Unscaled time, so a changed game speed does not stretch the window. After a click at 10.0 s,
    // a press at 10.3 is still checked, while one at 10.4 counts as new.
    if (World::Current().time().unscaledTime - clickedAt_ > kReplacedSeconds) return false;
    // Replaced means swapped for another: the clicked one is still there, only hidden.
    if (!was || was->activeInHierarchy()) return false;
    // In its very place: the same rectangle on the screen, give or take a pixel or two.
    const Rect then = clickedFrame_.Bounds(), now = RectTransform::FrameOf(*over).Bounds();
    const auto near = [](float a, float b) { return std::abs(a - b) <= kSamePlacePixels; };
    return near(then.x, now.x) && near(then.y, now.y) && near(then.width, now.width) && near(then.height, now.height);
}

void UISystem::otherFingers(const InputSystem& input) {
    for (const Touch& t : input.touches()) {
        // Finger 0 was already handled as the primary pointer and would get its hooks twice.
        if (t.fingerId == 0) continue;
        const bool began = t.phase == TouchPhase::Began;
        const bool over = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Frames between the start and the end are skipped, so these fingers send no drag.
        if (!began && !over) continue;
        Graphic* hit = Raycast(t.position);
        SceneObject* under = hit ? handlerOf(*hit) : nullptr;
        if (began) {
            fingerPresses_[t.fingerId] = under;
            send(under, &BehaviourHooks::PointerDown);
            continue;
        }
        const auto it = fingerPresses_.find(t.fingerId);
        if (it == fingerPresses_.end()) continue;
        SceneObject* was = it->second.get();
        // Removed before the hooks run, so the finger's next press starts without an old entry.
        fingerPresses_.erase(it);
        send(was, &BehaviourHooks::PointerUp);
        // A cancelled touch gets the release but no click, and neither does one that ends on
        // another control.
        if (was && was == under && t.phase == TouchPhase::Ended) send(was, &BehaviourHooks::PointerUpAsButton);
    }
}

void UISystem::EmitOverlay(QuadBatcher& out, const ScreenState&) {
    const UiLayout& l = layout();
    for (int i = 0; i < l.count(); ++i) l.graphic(i).Populate(out, l.frame(i));
}

void UISystem::OnBehaviourDestroyed(Behaviour& b) {
    // A disabled rectangle or canvas still shapes the layout until it is gone.
    if (b.Is<RectTransform>() || b.Is<Canvas>() || b.Is<Graphic>()) UiLayout::Invalidate();
}

}  // namespace roomie
