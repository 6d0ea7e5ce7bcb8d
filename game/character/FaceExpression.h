#pragma once
// The face takes part in the emotions: while the animator plays an emotion's state (Happy, Sad,
// Angry, ...) the eyes and the mouth show that emotion's columns of their atlases; any other state
// shows column 0, the everyday face. It moves the atlases sideways only, so the blinking (which
// moves the eye atlas up and down) and the talking mouth (which stretches the mouth) go on as ever.
// Runs after the animation and the blink, every frame.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/MeshRenderer.h"
#include "game/character/Expression.h"

namespace roomie {

class FaceExpression : public Behaviour {
    ROOMIE_REFLECT(FaceExpression)

    static constexpr int kEyeMaterial = 1;  // slot of the eye atlas on eyesMesh, as CharacterFace has it

    Ref<Animator> animator;
    Ref<MeshRenderer> eyesMesh;
    Ref<MeshRenderer> mouthMesh;
    int atlasColumns = 8;                  // looks across each atlas
    std::vector<Expression> expressions;

    // The state whose expression shows, or "" for the everyday face.
    std::string Showing() const { return showing_; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    std::string showing_;
};

}  // namespace roomie
