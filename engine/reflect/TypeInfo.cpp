/*
 * Looks up fields, properties and methods by exact name, in registration order; the returned
 * pointers lead into the vectors and hold only while those stay unchanged.
 */
#include "engine/reflect/TypeInfo.h"

namespace roomie {

const FieldInfo* TypeInfo::FindField(const std::string& n) const {
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const PropertyInfo* TypeInfo::FindProperty(const std::string& n) const {
    for (const auto& p : properties)
        if (p.name == n) return &p;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(const std::string& n, int argc) const {
    const MethodInfo* any = nullptr;
    for (const auto& m : methods) {
        if (m.name != n) continue;
        // The sign is tested first, because -1 cast to size_t would be a huge arity.
        if (argc < 0 || m.arity == static_cast<std::size_t>(argc)) return &m;
        if (!any) any = &m;
    }
    return argc < 0 ? any : nullptr;
}

}  // namespace roomie
