#pragma once
// The first minute on a fresh store: the room teaches its toys one at a time (swipe the
// character, drag a toy, press a 3D button, open the menu) with the player's drawn hand doing the
// gesture over the thing it names and one short line below. A hint fades in after a moment of
// nobody touching, leaves the moment the player does it, and is never shown again (HintSequence
// keeps that). It never takes a touch, and hides while a window, an advert or another mode is up.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "game/feedback/HintSequence.h"
#include "game/windows/OpenWindows.h"

namespace roomie {

class Canvas;
class DragRigidbody;
class GrabController;
class Image;
class Mode;
class RectTransform;
class Text;
class Transform;

class FirstRunHints : public Behaviour {
    ROOMIE_REFLECT(FirstRunHints)

    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kSwipeTravel = 0.08f;   // of the screen's height: a vertical drag that counts
    static constexpr float kLoopSeconds = 1.6f;    // one round of the hand's gesture
    static constexpr float kPillBaseAlpha = 0.78f;

    Ref<Canvas> canvas;               // the hints' own canvas, for its scale
    Ref<RectTransform> hand;          // the drawn hand; its pivot is the fingertip
    Ref<Image> handImage;
    Ref<RectTransform> pill;          // the line's backing
    Ref<Image> pillImage;
    Ref<Text> line;
    Ref<Mode> mainMode;               // hints show only while it is active
    Ref<Transform> character;         // the swipe hint's place
    Ref<Transform> toy;               // the drag hint's place
    Ref<Transform> button3D;          // the button hint's place
    Ref<RectTransform> menuButton;    // the menu hint's place
    Ref<SceneObject> menuWindow;      // open: the menu hint is done
    Ref<DragRigidbody> dragger;       // a held prop: the drag hint is done
    Ref<GrabController> grab;         // a reaching hand: the button hint is done
    float idleSeconds = 1.0f;         // of nobody touching before a hint fades in
    std::string current;              // the hint showing or waiting (read-only outside)
    bool visible = false;             // a hint is on screen (read-only outside)

    static std::string LineFor(const std::string& name);

protected:
    void Start() override;
    void Update() override;

private:
    void WatchGestures();
    bool Blocked() const;
    void Place(float time);
    void ApplyAlpha();
    Vector2 ScreenOf(const std::string& name) const;

    HintSequence sequence_{{"swipe", "drag", "button", "menu"}};
    float untouched_ = 0;     // seconds since the last touch
    float alpha_ = 0;
    float loopTime_ = 0;
    OpenWindows windows_;     // a hint never shows while one is open
    bool touching_ = false;
    bool dragged_ = false;    // a prop was held during this touch
    Vector2 touchStart_{0, 0};
    std::string shownLine_;
};

}  // namespace roomie
