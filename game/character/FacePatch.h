#pragma once
// Lays a face part (the eyes, the mouth) on the head's round surface instead of a flat card: the
// part's quad, as its object places and sizes it, is pressed onto the sphere of the head's mesh,
// just above it, so from any side the part never reaches past the head's outline. Rebuilt after
// the animation whenever the part moves or scales on the head (the talking mouth stretches).
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Mesh.h"

namespace roomie {

class FacePatch : public Behaviour {
    ROOMIE_REFLECT(FacePatch)

    Ref<Transform> sphere;   // the head's Sphere mesh: a sphere 1 across in its own space
    float lift = 0.006f;     // share of the sphere's diameter the patch floats above it
    int segments = 12;       // grid cells along each side

    // The surface as last built, in this object's space.
    const Mesh* mesh() const { return mesh_.get(); }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void rebuild(const Matrix4& onSphere);
    Matrix4 placement() const;  // this object's space into the sphere's

    std::shared_ptr<Mesh> mesh_;
    Matrix4 built_{0.0f};
};

}  // namespace roomie
