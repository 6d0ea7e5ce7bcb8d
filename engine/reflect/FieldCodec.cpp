/*
 * Holds the codec pieces that need the type registry or the scene classes, the longer parsers for
 * colours and rectangles, and the shared tables of the common field types. References are written
 * as a path plus a type name, and DisplayTypeName supplies that name for behaviours.
 */
#include "engine/reflect/FieldCodec.h"

#include <cxxabi.h>

#include "engine/reflect/TypeRegistry.h"
#include "engine/core/SceneObject.h"

namespace roomie {
namespace {

// Gives 0 to 15, or -1 for a character that is not a hex digit.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void FieldCodec<Vector4>::FromJson(const Json& j, Vector4& v, const RefResolver&) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            // Alpha starts at 1, so the six-digit form is opaque. "#FF8000" fills three entries
            // with 1, 128/255 (about 0.502) and 0.
            float c[4] = {1, 1, 1, 1};
            bool ok = true;
            for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
                const int hi = hexDigit(s[1 + 2 * i]), lo = hexDigit(s[2 + 2 * i]);
                // A bad digit only clears ok; the loop runs on, and c is then dropped for the
                // error below.
                if (hi < 0 || lo < 0) ok = false;
                c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            if (ok) {
                v = {c[0], c[1], c[2], c[3]};
                return;
            }
        }
        throw ReflectError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + JsonValue::Quoted(j));
    }
    auto a = detail::numbers<4>(j, "a 4D vector or colour");
    v = {a[0], a[1], a[2], a[3]};
}

void FieldCodec<Rect>::FromJson(const Json& j, Rect& r, const RefResolver&) {
    // In the object form an absent member counts as 0, so {"width": 2} gives x 0, y 0, width 2,
    // height 0. The array form needs all four numbers.
    if (j.is_object()) {
        r = {detail::number(j.value("x", Json(0)), "x"), detail::number(j.value("y", Json(0)), "y"),
             detail::number(j.value("width", Json(0)), "width"), detail::number(j.value("height", Json(0)), "height")};
        return;
    }
    auto a = detail::numbers<4>(j, "a rectangle [x, y, width, height]");
    r = {a[0], a[1], a[2], a[3]};
}

std::string DisplayTypeName(const std::type_info& type) {
    if (const TypeInfo* t = TypeRegistry::Find(std::type_index(type))) return t->name;
    if (type == typeid(SceneObject)) return "SceneObject";
    if (type == typeid(Transform)) return "Transform";
    int status = 0;
    // The demangled name comes in a malloc'd buffer that the caller owns, so it is copied into a
    // string and then freed. When demangling fails, the raw name is used.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drops the namespace: "roomie::Door" becomes "Door".
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return name;
}

Json RefToJson(const Handled* target, const char*) {
    if (!target) return nullptr;
    if (auto* o = dynamic_cast<const SceneObject*>(target)) return {{"path", o->path()}, {"type", "SceneObject"}};
    if (auto* t = dynamic_cast<const Transform*>(target)) return {{"path", t->object().path()}, {"type", "Transform"}};
    // typeid on the object itself gives its most derived class, so the name is that of the actual
    // behaviour and not "Behaviour".
    if (auto* b = dynamic_cast<const Behaviour*>(target))
        return {{"path", b->object().path()}, {"type", DisplayTypeName(typeid(*b))}};
    return nullptr;
}

// Each type listed here needs its matching declaration at the end of FieldCodec.h, and the
// reverse: one declared there but not defined here fails to link. The variadic parameter lets a
// type containing commas through.
#define ROOMIE_COMMON_OPS(...) \
    template <>                 \
    const FieldOps* FieldOpsOf<__VA_ARGS__>::Get() { return &detail::OpsOf<__VA_ARGS__>::table; }
ROOMIE_COMMON_OPS(bool)
ROOMIE_COMMON_OPS(int)
ROOMIE_COMMON_OPS(float)
ROOMIE_COMMON_OPS(std::string)
ROOMIE_COMMON_OPS(Vector2)
ROOMIE_COMMON_OPS(Vector3)
ROOMIE_COMMON_OPS(Vector4)
ROOMIE_COMMON_OPS(Quaternion)
ROOMIE_COMMON_OPS(Rect)
ROOMIE_COMMON_OPS(std::vector<int>)
ROOMIE_COMMON_OPS(std::vector<float>)
ROOMIE_COMMON_OPS(std::vector<std::string>)
ROOMIE_COMMON_OPS(std::vector<Vector3>)
ROOMIE_COMMON_OPS(Ref<SceneObject>)
ROOMIE_COMMON_OPS(Ref<Transform>)
ROOMIE_COMMON_OPS(std::vector<Ref<SceneObject>>)
ROOMIE_COMMON_OPS(std::vector<Ref<Transform>>)
#undef ROOMIE_COMMON_OPS

}  // namespace roomie
