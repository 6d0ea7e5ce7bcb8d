/*
 * Forwards gravity to the current 2D world; with no world, a value set here is dropped, not kept.
 */
#include "engine/physics2d/Physics2D.h"

#include "engine/physics2d/Physics2DWorld.h"

namespace roomie {

Vector2 Physics2D::gravity() {
    const Physics2DWorld* w = Physics2DWorld::Current();
    return w ? w->gravity() : Physics2DWorld::kDefaultGravity;
}

void Physics2D::gravity(Vector2 g) {
    if (Physics2DWorld* w = Physics2DWorld::Current()) w->gravity(g);
}

}  // namespace roomie
