#pragma once
// A physical push button of the room. Tapping it sends the player's hand to it; the button acts as
// the hand starts back. Its first child is the inner cap, which sinks and changes material when the
// button is pushed. Three kinds: mode buttons (a radio group, one per activity mode), toggle
// buttons, and single-state buttons whose look never changes.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/BoundEvent.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Material;
class MeshRenderer;
class Transform;

class Button3D : public Behaviour {
    ROOMIE_REFLECT(Button3D)

    static constexpr float kPushedDepth = -0.27f;   // inner cap's local z while pushed
    static constexpr float kHandReachX = -0.1f;     // world offset of the hand's target from the button
    static constexpr float kHandReachY = -0.11f;
    static constexpr float kHandReachZ = -0.25f;
    static constexpr const char* kPressSound = "Sounds/tick1";

    BoundEvent myEvent;
    bool isPushed = false;
    bool isSingleState = false;
    bool modeButton = false;
    // A toggle's own looks, pushed and released (the lamp's button glows while the lamp is lit);
    // unset, it takes the main controller's.
    std::shared_ptr<Material> pushedMaterial;
    std::shared_ptr<Material> releasedMaterial;

    void Action();
    void SetButtonState(bool toOn, bool updateButtons);
    void UpdateButtonsState();
    void Block();
    void Unblock();
    static void HideButtons();
    static void ShowButtons();

protected:
    void Awake() override;
    void Start() override;
    void OnPointerDown() override { isDown = true; }
    void OnPointerExit() override { isDown = false; }
    void OnPointerUp() override;

private:
    // Scene events call members; these reach the static pair.
    void HideButtonsBound() { HideButtons(); }
    void ShowButtonsBound() { ShowButtons(); }
    void SetInnerMaterial(const std::shared_ptr<Material>& material);
    void ShowState();
    // The cap's material for a state: the button's own look, else the main controller's (a fault
    // when the room has no live main controller).
    std::shared_ptr<Material> lookFor(bool pushed) const;
    void PlayPressSound();

    bool isDown = false;
    std::shared_ptr<Material> myMaterial;
    Ref<Transform> innerButton;
    Ref<MeshRenderer> innerButtonMesh;
    float innerStartPos = 0;

    // Every button woken so far (stale ones read as none): the radio group is found without
    // walking the scene on each tap.
    static inline std::vector<Ref<Button3D>> live_;
};

}  // namespace roomie
