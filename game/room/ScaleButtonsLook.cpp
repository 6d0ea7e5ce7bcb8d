/*
 * Each late update turns the scale controller's factor into one chosen cap, then writes the
 * selected or idle material into slot 0 of the caps that are present.
 */
#include "game/room/ScaleButtonsLook.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/props/CharacterScale.h"

namespace roomie {

void ScaleButtonsLook::Reflect(Reflector<ScaleButtonsLook>& r) {
    ROOMIE_FIELDS(r, scale, growCap, shrinkCap, offCap, selectedMaterial, idleMaterial);
}

MeshRenderer* ScaleButtonsLook::SelectedCap(float scaleMult) const {
    // A factor of exactly 1 fails this test and passes the next, so it marks the shrink cap, as
    // 0.5 does.
    if (scaleMult > 1) return growCap.get();
    if (scaleMult > 0) return shrinkCap.get();
    return offCap.get();
}

void ScaleButtonsLook::LateUpdate() {
    const CharacterScale* controller = scale.get();
    if (!controller || !selectedMaterial || !idleMaterial) return;
    // With no cap set for the current choice this is null, and the caps that are present turn
    // idle.
    const MeshRenderer* selected = SelectedCap(controller->scaleMult);
    for (MeshRenderer* cap : {growCap.get(), shrinkCap.get(), offCap.get()}) {
        if (!cap) continue;
        const auto& wanted = cap == selected ? selectedMaterial : idleMaterial;
        if (cap->materials.empty())
            cap->materials.push_back(wanted);
        else if (cap->materials[0] != wanted)
            cap->materials[0] = wanted;
    }
}

}  // namespace roomie
