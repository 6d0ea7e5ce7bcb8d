/*
 * Adds the UI system and then the renderer to a world, leaving out either one that is already
 * there.
 */
#include "engine/ui/UiSystems.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace roomie {

void AddUiSystems(World& world) {
    if (!world.GetSystem<UISystem>()) world.AddSystem(std::make_unique<UISystem>());
    if (!world.GetSystem<RenderSystem>()) world.AddSystem(std::make_unique<RenderSystem>());
}

}  // namespace roomie
