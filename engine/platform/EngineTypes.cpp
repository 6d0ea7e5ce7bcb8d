#include "engine/platform/EngineTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"

namespace roomie {

void RegisterEngineTypes() {
    // One line per engine part, grouped by folder.
    TypeRegistry::Register<Camera>();
}

}  // namespace roomie
