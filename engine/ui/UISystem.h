#pragma once
// The UI's part of the frame. At frame start (after the input system applied the frame's events)
// it finds the topmost raycast target under the primary pointer, sends pointer hooks (in the order
// docs/lifecycle.md gives, the same as colliders get) to the behaviours of the control it belongs
// to (the nearest Selectable up the tree, else the graphic's own object), and tells the input system
// whether the pointer is captured, so colliders do not also get it. At render it draws every canvas.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/OverlaySource.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiLayout.h"

namespace roomie {

class Graphic;
class InputSystem;
class SceneObject;

class UISystem : public EngineSystem, public OverlaySource {
public:
    UISystem();
    ~UISystem() override;

    void OnFrameStart() override;
    // Its pictures not yet in the atlas decode on workers while the scene starts.
    void OnSceneLoaded() override;
    void EmitOverlay(QuadBatcher& out, const ScreenState& screen) override;
    void OnBehaviourDestroyed(Behaviour& b) override;

    // The topmost active raycast target under a screen point, or null.
    Graphic* Raycast(Vector2 screen);
    bool pointerOverUI() const { return captured_; }
    // Centre of a UI object's rectangle in pixels; nullopt when the object is not under a canvas.
    static std::optional<Vector2> ScreenPointOf(SceneObject& object);

private:
    // Every active graphic of every canvas, in drawing order, placed on the screen as it is now.
    const UiLayout& layout();
    static SceneObject* handlerOf(Graphic& g);
    static void send(SceneObject* target, void (*hook)(Behaviour&));
    // Fingers past the first (touch 0 is the primary pointer) press controls of their own: each
    // press goes to the control under the finger where it began and clicks if it ends there.
    void otherFingers(const InputSystem& input);
    // A quick second tap where a clicked control went away and another took its place (the shop's
    // Buy turning into Remove, in the same rectangle) belongs to the first: it presses nothing.
    bool landsOnReplacement(SceneObject* over) const;
    void noteClick(SceneObject& clicked);

    UiLayout layout_;
    Ref<SceneObject> pressed_;
    Ref<SceneObject> hovered_;
    std::map<int, Ref<SceneObject>> fingerPresses_;   // by finger, for fingers other than 0
    static constexpr double kReplacedSeconds = 0.35;   // a double tap's second press comes sooner
    static constexpr float kSamePlacePixels = 2;
    Ref<SceneObject> clicked_;
    UiFrame clickedFrame_;
    double clickedAt_ = -1;
    bool captured_ = false;
    bool registered_ = false;
};

}  // namespace roomie
