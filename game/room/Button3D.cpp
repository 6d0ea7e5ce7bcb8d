/*
 * Turns a completed tap into a hand motion whose callback fires the button's event, changes its
 * state and plays a sound. State changes go through SetButtonState, which stores the flag, redraws
 * the cap and, when asked, passes the opposite state to the other mode buttons. Blocking changes
 * only the collider and the cap's material, not the pushed flag. Awake must run before any
 * drawing, because it finds the cap and reads its rest depth.
 */
#include "game/room/Button3D.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SoundManager.h"
#include "game/room/GrabController.h"
#include "game/room/MainController.h"

namespace roomie {

void Button3D::Reflect(Reflector<Button3D>& r) {
    ROOMIE_FIELDS(r, myEvent, isPushed, isSingleState, modeButton, isDown, myMaterial, innerButton, innerButtonMesh,
                  innerStartPos, pushedMaterial, releasedMaterial);
    r.method("Action", &Button3D::Action);
    r.method("SetButtonState", &Button3D::SetButtonState);
    r.method("UpdateButtonsState", &Button3D::UpdateButtonsState);
    r.method("Block", &Button3D::Block);
    r.method("Unblock", &Button3D::Unblock);
    r.method("HideButtons", &Button3D::HideButtonsBound);
    r.method("ShowButtons", &Button3D::ShowButtonsBound);
}

void Button3D::Awake() {
    SceneObject* inner = object().child(0);
    innerButton = &inner->transform();
    innerButtonMesh = inner->GetComponent<MeshRenderer>();
    // Kept for Unblock, which puts this material back on the cap.
    myMaterial = innerButtonMesh->materials.empty() ? nullptr : innerButtonMesh->materials[0];
    innerStartPos = inner->transform().localPosition().y;
}

void Button3D::Start() {
    // A toggle shows the state its scene data gives it from the first frame (mode buttons are set by
    // the main controller's start-up).
    if (!modeButton && !isSingleState) ShowState();
}

void Button3D::OnPointerUp() {
    // Leaving the button clears the flag, so a release counts only if the press began here and the
    // pointer stayed.
    if (!isDown) return;
    isDown = false;
    if (modeButton && isPushed) return;  // the active mode's button ignores taps
    GrabController* grab = World::FindObjectOfType<GrabController>(false);
    const Vector3 target = transform().position() + Vector3(kHandReachX, kHandReachY, kHandReachZ);
    // The callback runs after the hand's wait, when the button may be gone, so it holds a handle
    // instead of a raw pointer. If a motion is already running, GrabTo drops the call and the
    // event does not fire.
    Ref<Button3D> self(this);
    grab->GrabTo(target, [self] {
        if (Button3D* b = self.get()) b->Action();
    });
}

void Button3D::Action() {
    // Listeners run before the flip and still see the old state; the sound comes after it and gets
    // the new one.
    myEvent.Invoke();
    if (!isSingleState) SetButtonState(!isPushed, true);
    PlayPressSound();
}

void Button3D::PlayPressSound() {
    SoundManager* sound = SoundManager::Instance();
    if (modeButton)
        sound->ButtonClick(isPushed);
    else
        sound->PlayResource(kPressSound, 1);
}

void Button3D::SetButtonState(bool toOn, bool updateButtons) {
    isPushed = toOn;
    ShowState();
    if (updateButtons) UpdateButtonsState();
}

void Button3D::ShowState() {
    // The rest depth is read from the cap's height at creation and applied along its depth axis.
    innerButton->localPosition(Vector3(0, 0, isPushed ? kPushedDepth : innerStartPos));
    const std::shared_ptr<Material>& own = isPushed ? pushedMaterial : releasedMaterial;
    if (own) {
        SetInnerMaterial(own);
        return;
    }
    // Looked up only when the button has no material of its own for this state, so the main
    // controller must exist in that case.
    MainController* main = World::FindObjectOfType<MainController>(false);
    SetInnerMaterial(isPushed ? main->enabledMaterial : main->disableMaterial);
}

void Button3D::UpdateButtonsState() {
    if (!modeButton) return;
    // Passing false keeps the others from updating the group in turn, which would recurse without
    // end.
    for (Button3D* other : World::FindObjectsOfType<Button3D>(false))
        if (other != this && other->modeButton) other->SetButtonState(!isPushed, false);
}

void Button3D::Block() {
    GetComponent<Collider>()->enabled(false);
    SetInnerMaterial(World::FindObjectOfType<MainController>(false)->blockMaterial);
}

void Button3D::Unblock() {
    GetComponent<Collider>()->enabled(true);
    SetInnerMaterial(myMaterial);
}

void Button3D::HideButtons() {
    for (Button3D* b : World::FindObjectsOfType<Button3D>(false)) b->object().SetActive(false);
}

void Button3D::ShowButtons() {
    // Hidden buttons are inactive, so the search has to include inactive objects to find them
    // again.
    for (Button3D* b : World::FindObjectsOfType<Button3D>(true)) b->object().SetActive(true);
}

void Button3D::SetInnerMaterial(const std::shared_ptr<Material>& material) {
    MeshRenderer* mesh = innerButtonMesh.get();
    // A mesh without materials gets its first slot here; otherwise only slot 0 changes.
    if (mesh->materials.empty())
        mesh->materials.push_back(material);
    else
        mesh->materials[0] = material;
}

}  // namespace roomie
