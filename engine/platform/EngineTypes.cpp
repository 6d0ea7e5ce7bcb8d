#include "engine/platform/EngineTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void RegisterEngineTypes() {
    // ENGINE PARTS: one line per registered engine type, e.g. TypeRegistry::Register<MeshRenderer>();
}

}  // namespace roomie
