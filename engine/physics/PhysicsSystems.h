#pragma once
// The composition root adds the physics with this, after the input system: the 3D world, then the 2D.
namespace roomie {

class World;

void AddPhysicsSystems(World& world);

}  // namespace roomie
