/*
 * Looks up fields, properties and methods by name in a type's tables, and guards the calls made
 * through their function pointers: argument counts are checked before conversion, and reference
 * queries are answered only for types that hold references.
 */
#include "engine/reflect/TypeInfo.h"

namespace roomie {
namespace {

// Must run before call or convert, which index args up to the arity without a bounds check.
void checkCount(const std::string& method, std::size_t arity, std::size_t given) {
    if (given != arity)
        throw ReflectError(method + " takes " + std::to_string(arity) + " argument(s), got " + std::to_string(given));
}

}  // namespace

std::optional<std::string> FieldInfo::locate(const void* self, const void* address) const {
    if (!ops->locate) return std::nullopt;
    // The parameter hides the member function address, hence this->.
    return ops->locate(this->address(self), address);
}

std::optional<std::string> FieldInfo::firstEmpty(const void* self) const {
    if (!ops->firstEmpty) return std::nullopt;
    return ops->firstEmpty(address(self));
}

Json MethodInfo::invoke(void* self, const std::vector<Json>& args, const RefResolver& r) const {
    checkCount(name, arity, args.size());
    return call(*this, self, args, r);
}

void MethodInfo::check(const std::vector<Json>& args, const RefResolver& r) const {
    checkCount(name, arity, args.size());
    convert(args, r);
}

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

// Returns the first match in registration order, so a base's entry precedes a derived one when the
// base is registered first. With overloads of 0 and 2 arguments, argc 1 gives null.
const MethodInfo* TypeInfo::FindMethod(const std::string& n, int argc) const {
    const MethodInfo* any = nullptr;
    for (const auto& m : methods) {
        if (m.name != n) continue;
        if (argc < 0 || m.arity == static_cast<std::size_t>(argc)) return &m;
        if (!any) any = &m;
    }
    return argc < 0 ? any : nullptr;
}

}  // namespace roomie
