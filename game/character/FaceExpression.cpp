/*
 * Each frame the animator's current state name is matched against the expression list, and the
 * matching entry's columns become horizontal texture offsets on the eye and mouth materials.
 */
#include "game/character/FaceExpression.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace roomie {

void FaceExpression::Reflect(Reflector<FaceExpression>& r) {
    ROOMIE_FIELDS(r, animator, eyesMesh, mouthMesh, atlasColumns, expressions);
    r.property("Showing", &FaceExpression::Showing);
}

void FaceExpression::Start() {
    // Moving the mouth's atlas must not move every mouth that shares the material.
    if (MeshRenderer* mouth = mouthMesh.get()) mouth->material();
}

void FaceExpression::LateUpdate() {
    const Animator* a = animator.get();
    const std::string state = a ? a->currentStateName() : std::string();
    const Expression* shown = nullptr;
    // There is no early exit, so with duplicate states the last entry wins.
    for (const Expression& e : expressions)
        if (e.state == state) shown = &e;
    showing_ = shown ? shown->state : std::string();
    // At least 1, so the divisions below are never by zero; with 8 columns, column 3 gives an
    // offset of 0.375.
    const float columns = static_cast<float>(std::max(atlasColumns, 1));
    if (MeshRenderer* eyes = eyesMesh.get(); eyes && static_cast<int>(eyes->materials.size()) > kEyeMaterial)
        if (Material* m = eyes->materials[kEyeMaterial].get()) m->mainTextureOffset.x = (shown ? shown->eyes : 0) / columns;
    if (MeshRenderer* mouth = mouthMesh.get())
        if (Material* m = mouth->material()) m->mainTextureOffset.x = (shown ? shown->mouth : 0) / columns;
}

}  // namespace roomie
