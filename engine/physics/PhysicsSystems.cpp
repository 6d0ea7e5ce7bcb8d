/*
 * Adds each physics world only if it is absent, so a repeated call adds nothing; the 3D one goes
 * in before the 2D.
 */
#include "engine/physics/PhysicsSystems.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics2d/Physics2DWorld.h"

namespace roomie {

void AddPhysicsSystems(World& world) {
    if (!world.GetSystem<PhysicsWorld>()) world.AddSystem(std::make_unique<PhysicsWorld>());
    if (!world.GetSystem<Physics2DWorld>()) world.AddSystem(std::make_unique<Physics2DWorld>());
}

}  // namespace roomie
