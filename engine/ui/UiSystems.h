#pragma once
// The composition root adds these right after the input system and before the physics: the UI
// (which must decide pointer capture before colliders hear the pointer) and the renderer (drawing
// nothing until a window gives it a backend). Headless runs need the UI too: console taps on
// buttons go through it.
namespace roomie {

class World;

void AddUiSystems(World& world);

}  // namespace roomie
