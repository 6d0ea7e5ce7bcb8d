#pragma once
// A body of the 2D world. Dynamic bodies fall and collide and write x, y and their turn about z back
// to the transform; kinematic and static ones follow their transform.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Behaviour {
    ROOMIE_REFLECT(Rigidbody2D)

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;          // kilograms
    float gravityScale = 1;  // share of the 2D world's gravity
    bool freezeRotation = false;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void isKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }
    // World units per second.
    Vector2 velocity() const;
    void velocity(Vector2 unitsPerSecond);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2DWorld;
    Vector2 pendingVelocity_{0, 0};
    bool registered_ = false;
};

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::RigidbodyType2D, Dynamic, Kinematic, Static)
