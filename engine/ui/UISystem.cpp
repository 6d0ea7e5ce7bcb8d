#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/EnabledList.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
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

void UISystem::walk(SceneObject& object, const UiFrame& parent) {
    if (!object.activeInHierarchy()) return;
    const RectTransform* rt = object.GetComponent<RectTransform>();
    const UiFrame frame = rt && !object.GetComponent<Canvas>() ? rt->Place(parent) : parent;
    for (int i = 0; i < object.behaviourCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(object.behaviour(i)); g && g->isActiveAndEnabled()) placed_.push_back({g, frame});
    for (int i = 0; i < object.childCount(); ++i) walk(*object.child(i), frame);
}

const std::vector<UISystem::Placed>& UISystem::layout() {
    placed_.clear();
    canvases_.clear();
    for (Canvas* c : EnabledList<Canvas>::All())
        if (Canvas::RootOf(c->object()) == c) canvases_.push_back(c);
    // By sortingOrder, then in hierarchy order; std::sort needs no scratch memory, unlike stable_sort.
    std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return SceneObject::HierarchyBefore(a->object(), b->object());
    });
    for (Canvas* c : canvases_) walk(c->object(), c->rootFrame());
    return placed_;
}

Graphic* UISystem::Raycast(Vector2 screen) {
    const auto& all = layout();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->graphic->raycastTarget && it->frame.Contains(screen)) return it->graphic;
    return nullptr;
}

SceneObject* UISystem::handlerOf(Graphic& g) {
    for (SceneObject* o = &g.object(); o; o = o->parent())
        if (Selectable* s = o->GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return o;
    return &g.object();
}

void UISystem::send(SceneObject* target, void (*hook)(Behaviour&)) {
    if (!target) return;
    std::vector<Ref<Behaviour>> receivers;
    for (int i = 0; i < target->behaviourCount(); ++i) receivers.emplace_back(target->behaviour(i));
    // A hook may destroy or disable its neighbours; each is asked afresh.
    for (const Ref<Behaviour>& r : receivers)
        if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) hook(*b);
}

void UISystem::OnFrameStart() {
    World& world = World::Current();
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
        pressed_ = over;
        send(over, &BehaviourHooks::PointerDown);
    } else if (input->pointerHeld() && pressed_ && pointer != lastPointer_) {
        send(pressed_.get(), &BehaviourHooks::PointerDrag);
    }
    // Pressed on UI: the press stays with the UI until it is let go, wherever the pointer goes.
    captured_ = over != nullptr || (pressed_.get() != nullptr && (input->pointerHeld() || input->pointerUp()));
    if (input->pointerUp() && pressed_) {
        SceneObject* was = pressed_.get();
        send(was, &BehaviourHooks::PointerUp);
        if (was == over) send(was, &BehaviourHooks::PointerUpAsButton);
        pressed_ = nullptr;
    }
    lastPointer_ = pointer;
    input->pointerCaptured(captured_);
}

void UISystem::EmitOverlay(QuadBatcher& out, const ScreenState&) {
    for (const Placed& p : layout()) p.graphic->Populate(out, p.frame);
}

}  // namespace roomie
