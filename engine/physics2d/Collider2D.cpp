/*
 * Ties a 2D collider's enabled time to its registration with the current Physics2DWorld, and does
 * nothing when there is none. The attached body is only read here: the world sets it during a
 * step.
 */
#include "engine/physics2d/Collider2D.h"

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Collider2D::Reflect(Reflector<Collider2D>& r) { ROOMIE_FIELDS(r, isTrigger, offset); }

Rigidbody2D* Collider2D::attachedRigidbody() const { return body_; }

const std::string& Collider2D::tag() const { return object().tag(); }

void Collider2D::OnEnable() {
    if (Physics2DWorld* w = Physics2DWorld::Current()) w->Register(*this);
}

void Collider2D::OnDisable() {
    if (Physics2DWorld* w = Physics2DWorld::Current()) w->Unregister(*this);
}

}  // namespace roomie
