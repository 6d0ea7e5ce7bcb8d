/*
 * Registers the body with the current 2D world while enabled and routes its velocity. A registered
 * body's velocity is read from the world; otherwise pendingVelocity_ answers, and the body starts
 * with it on registering.
 */
#include "engine/physics2d/Rigidbody2D.h"

#include "engine/physics2d/Physics2DWorld.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void Rigidbody2D::Reflect(Reflector<Rigidbody2D>& r) {
    ROOMIE_FIELDS(r, bodyType, mass, gravityScale, freezeRotation);
    r.property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::velocity);
}

Vector2 Rigidbody2D::velocity() const {
    Physics2DWorld* w = Physics2DWorld::Current();
    return w && registered_ ? w->VelocityOf(*this) : pendingVelocity_;
}

void Rigidbody2D::velocity(Vector2 v) {
    // Stored even without a world, so a velocity set before enabling is not lost.
    pendingVelocity_ = v;
    if (Physics2DWorld* w = Physics2DWorld::Current(); w && registered_) w->SetVelocity(*this, v);
}

void Rigidbody2D::OnEnable() {
    if (Physics2DWorld* w = Physics2DWorld::Current()) w->Register(*this);
}

void Rigidbody2D::OnDisable() {
    if (Physics2DWorld* w = Physics2DWorld::Current()) w->Unregister(*this);
}

}  // namespace roomie
