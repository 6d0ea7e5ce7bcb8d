#pragma once
// Console targets:
//   @Type, @Type#k     the first (k-th, from 0) behaviour of that type among the loaded objects,
//                      inactive ones included, in hierarchy order; @Transform counts objects
//   @Physics, @Application  the engine services of those names
//   path/to/Obj[k]     an object by its path (ObjectPath)
//   path:Type          a behaviour (or the Transform) of that object
// Anything else throws a ConsoleError of kind "target".
#include <string>

#include "engine/reflect/TypeInfo.h"

namespace roomie {

class Behaviour;

struct ConsoleTarget {
    SceneObject* object = nullptr;      // null for a virtual target
    Behaviour* behaviour = nullptr;     // set when the target names a behaviour
    ValueNode node;                     // its fields
    std::string label;                  // the target as written, for messages
};

class TargetResolver {
public:
    static ConsoleTarget Resolve(const std::string& target);
    // Whether `b` is a `typeName`: a registered type it derives from, or its own shown name.
    static bool IsA(const Behaviour& b, const std::string& typeName);

private:
    static ConsoleTarget byType(const std::string& spec, const std::string& label);
    static ConsoleTarget byPath(const std::string& target);
};

}  // namespace roomie
