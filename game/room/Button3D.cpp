#include "game/room/Button3D.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/Services.h"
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
    std::erase_if(live_, [](const Ref<Button3D>& b) { return !b; });
    live_.emplace_back(this);
    SceneObject* inner = object().child(0);
    innerButtonMesh = ComponentOf<MeshRenderer>(inner, *this);
    innerButton = &inner->transform();
    myMaterial = innerButtonMesh->materials.empty() ? nullptr : innerButtonMesh->materials[0];
    innerStartPos = inner->transform().localPosition().y;
}

void Button3D::Start() {
    // A toggle shows the state its scene data gives it from the first frame (mode buttons are set by
    // the main controller's start-up).
    if (!modeButton && !isSingleState) ShowState();
}

void Button3D::OnPointerUp() {
    if (!isDown) return;
    isDown = false;
    if (modeButton && isPushed) return;  // the active mode's button ignores taps
    const Ref<GrabController> grab = Service<GrabController>::Of(*this);
    if (!isSingleState) lookFor(!isPushed);  // a room without its looks stops the tap here, not halfway
    const Vector3 target = transform().position() + Vector3(kHandReachX, kHandReachY, kHandReachZ);
    Ref<Button3D> self(this);
    grab->GrabTo(target, [self] {
        if (Button3D* b = self.get()) b->Action();
    });
}

void Button3D::Action() {
    // Looked up before the event runs, so a press that cannot show its state does nothing at all.
    if (!isSingleState) lookFor(!isPushed);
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
    const std::shared_ptr<Material> look = lookFor(isPushed);
    innerButton->localPosition(Vector3(0, 0, isPushed ? kPushedDepth : innerStartPos));
    SetInnerMaterial(look);
}

std::shared_ptr<Material> Button3D::lookFor(bool pushed) const {
    const std::shared_ptr<Material>& own = pushed ? pushedMaterial : releasedMaterial;
    if (own) return own;
    const Ref<MainController> main = Service<MainController>::Of(*this);
    return pushed ? main->enabledMaterial : main->disableMaterial;
}

void Button3D::UpdateButtonsState() {
    if (!modeButton) return;
    // A copy of the list: a button's update may wake or destroy others.
    const std::vector<Ref<Button3D>> buttons = live_;
    for (const Ref<Button3D>& ref : buttons)
        if (Button3D* other = ref.get(); other && other != this && other->modeButton && other->isActiveAndEnabled())
            other->SetButtonState(!isPushed, false);
}

void Button3D::Block() {
    const Ref<MainController> main = Service<MainController>::Of(*this);
    ComponentOf<Collider>(&object(), *this)->enabled(false);
    SetInnerMaterial(main->blockMaterial);
}

void Button3D::Unblock() {
    ComponentOf<Collider>(&object(), *this)->enabled(true);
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
    MeshRenderer* mesh = &*innerButtonMesh;
    if (mesh->materials.empty())
        mesh->materials.push_back(material);
    else
        mesh->materials[0] = material;
}

}  // namespace roomie
