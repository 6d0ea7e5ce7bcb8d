#pragma once
// Base of the 2D colliders, which live in the x-y plane of world space. On an object with a
// Rigidbody2D (on itself or an ancestor) a collider is part of that body; elsewhere it is static and
// follows its transform every physics step, so objects moved by tweens are sensed where they are.
// Triggers report what enters and leaves them, bodies or not.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Rigidbody2D;

class Collider2D : public Behaviour {
    ROOMIE_REFLECT(Collider2D)

    bool isTrigger = false;
    Vector2 offset{0, 0};  // object-local units, scaled with the object

    Rigidbody2D* attachedRigidbody() const;
    const std::string& tag() const;
    // Half the solid's width and height in world units, for an object of the given lossy scale.
    virtual Vector2 halfExtents(Vector2 scale) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    Rigidbody2D* body_ = nullptr;  // as placed by the 2D world
    bool registered_ = false;
};

}  // namespace roomie
