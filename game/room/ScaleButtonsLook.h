#pragma once
// Shows which of the grow, shrink and scaling-off buttons is the one in force: its cap takes the
// selected material, the other two the idle one. The buttons themselves are single-state, so the
// look follows the scale controller's factor rather than the presses.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class CharacterScale;
class Material;
class MeshRenderer;

class ScaleButtonsLook : public Behaviour {
    ROOMIE_REFLECT(ScaleButtonsLook)

    Ref<CharacterScale> scale;
    Ref<MeshRenderer> growCap;
    Ref<MeshRenderer> shrinkCap;
    Ref<MeshRenderer> offCap;
    std::shared_ptr<Material> selectedMaterial;
    std::shared_ptr<Material> idleMaterial;

    // The cap of the choice a factor stands for: above 1 grows, between 0 and 1 shrinks, 0 is off.
    MeshRenderer* SelectedCap(float scaleMult) const;

protected:
    void LateUpdate() override;
};

}  // namespace roomie
