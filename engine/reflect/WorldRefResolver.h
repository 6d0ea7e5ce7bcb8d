#pragma once
// Resolves reference values against the running world: "path", "path:Type", {"path", "type"}.
#include "engine/reflect/TypeInfo.h"

namespace roomie {

class WorldRefResolver : public RefResolver {
public:
    SceneObject* ResolveObject(const Json& value, std::string& error) const override;
};

}  // namespace roomie
