#pragma once
namespace roomie {
// Registers every engine part (renderers, colliders, sources, UI controls...) with the type registry.
void RegisterEngineTypes();
}  // namespace roomie
