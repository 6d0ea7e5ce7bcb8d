/*
 * Reduces a JSON reference to a path and looks that up in the world.
 */
#include "engine/reflect/WorldRefResolver.h"

#include "engine/core/ObjectPath.h"

namespace roomie {

SceneObject* WorldRefResolver::ResolveObject(const Json& value, std::string& error) const {
    std::string path;
    if (value.is_string()) path = value.get<std::string>();
    if (value.is_object() && value.contains("path") && value["path"].is_string()) path = value["path"].get<std::string>();
    // In a plain string, "Door:Hinge" is cut at the last colon and resolves to the object at
    // "Door"; a path given in an object is used whole.
    if (const auto colon = path.rfind(':'); colon != std::string::npos && !value.is_object())
        path = path.substr(0, colon);
    SceneObject* o = ObjectPath::FindInWorld(path);
    if (!o) error = "no object at '" + path + "'";
    return o;
}

}  // namespace roomie
