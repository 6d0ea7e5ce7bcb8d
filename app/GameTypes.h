#pragma once
namespace roomie {
// Registers the engine's parts and every behaviour type of the game, once, before any scene loads.
void RegisterAllTypes();
}  // namespace roomie
