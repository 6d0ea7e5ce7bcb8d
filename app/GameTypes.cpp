#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace roomie {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    // GAME TYPES: one line per behaviour type, e.g. TypeRegistry::Register<MainController>();
}

}  // namespace roomie
