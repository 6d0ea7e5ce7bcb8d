/*
 * Converts field values between C++ and JSON by choosing a FieldCodec specialisation at compile
 * time, then hides the choice behind a table of untyped functions. Composite codecs call the codec
 * of their element, so lists of references or vectors need no code of their own. FromJson reports
 * bad input by throwing ReflectError, and the list codec adds the item's index on the way out.
 * ValueNode is the path-walking side: leaves end a path, lists take an index, and references lead
 * on into their target. OpsOf builds the table for a type, and FieldOpsOf hands it out.
 */
#pragma once
// How each kind of field value reads from and writes to JSON, copies into a template's copy, remaps
// its references, and is walked by a dotted path. One specialisation per kind of value.
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/data/Assets.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeInfo.h"

namespace roomie {

template <class T>
class Reflector;
class Transform;

// Enable is the slot where enable_if selects whole families of types, such as enumerations and
// shared pointers to assets.
template <class T, class Enable = void>
struct FieldCodec;  // a field of an unsupported type fails to compile here

// Walking into a referenced object or behaviour (defined in TargetNode.cpp).
ValueNode NodeForTarget(Handled* target);
// A reference's JSON form: null or {"path", "type"}.
Json RefToJson(const Handled* target, const char* typeName);
// The name of a C++ type as the console shows it: the registered name, else a plain fallback.
std::string DisplayTypeName(const std::type_info& type);

namespace detail {

// The node keeps a reference to v, not a copy, so it must not outlive the value. Its set goes
// through FromJson and so throws ReflectError on bad input.
template <class T>
ValueNode LeafNode(T& v) {
    ValueNode n;
    n.get = [&v] { return FieldCodec<T>::ToJson(v); };
    n.set = [&v](const Json& j, const RefResolver& r) { FieldCodec<T>::FromJson(j, v, r); };
    n.child = [](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
        error = "'" + seg + "' is not a part of this value";
        return std::nullopt;
    };
    return n;
}

// Met by a type with a static Reflect that accepts a Reflector for that type; the call is only
// checked, not run.
template <class T>
concept Reflected = requires(Reflector<T>& r) { T::Reflect(r); };

// Also true for Asset itself, not just for classes derived from it.
template <class T>
concept AssetType = std::is_base_of_v<Asset, T>;

// True for Handled and whatever derives from it, which are the types RefToJson can be given.
template <class T>
concept BehaviourOrPart = std::is_base_of_v<Handled, T>;

// Refuses a value of the wrong kind and a number that a float cannot hold with separate messages.
// The text in what completes "expected ...", so pass a noun phrase.
inline float number(const Json& j, const char* what) {
    if (!j.is_number()) throw ReflectError(std::string("expected ") + what + ", got " + JsonValue::Quoted(j));
    const auto f = JsonValue::Float(j);
    if (!f) throw ReflectError("the number " + JsonValue::Quoted(j) + " is not finite or does not fit a float");
    return *f;
}

// The length must be exactly N: two numbers for a 3D vector are an error and are not padded with
// zero. Nothing is returned until each item has passed, so callers assign their value only after
// the whole array is good.
template <int N>
std::array<float, N> numbers(const Json& j, const char* what) {
    if (!j.is_array() || j.size() != N)
        throw ReflectError(std::string("expected ") + what + " (an array of " + std::to_string(N) +
                           " numbers), got " + JsonValue::Quoted(j));
    std::array<float, N> out{};
    for (int i = 0; i < N; ++i) out[i] = number(j[i], "a number");
    return out;
}

// Rounds for display so 0.1f reads 0.1, not 0.10000000149.
inline Json shortFloat(float f) {
    // JSON has no infinity or NaN, so both are written as 0.
    if (!std::isfinite(f)) return 0.0;
    // to_string prints six decimals. 0.5 survives that unchanged and is returned exactly; 0.1f is
    // 0.10000000149 as a double, does not match its printed 0.100000, and is rounded to six
    // decimals, giving 0.1.
    return std::stod(std::to_string(static_cast<double>(f)).substr(0, 16)) == static_cast<double>(f)
               ? Json(static_cast<double>(f))
               : Json(std::round(static_cast<double>(f) * 1e6) / 1e6);
}

}  // namespace detail

// ---- scalars ---------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
    static Json ToJson(const bool& v) { return v; }
    static void FromJson(const Json& j, bool& v, const RefResolver&) {
        // No conversion from other kinds: 1 and "true" are both refused.
        if (!j.is_boolean()) throw ReflectError("expected true or false, got " + JsonValue::Quoted(j));
        v = j.get<bool>();
    }
    static void Remap(bool&, const RemapFn&) {}
    static ValueNode Node(bool& v) { return detail::LeafNode(v); }
};

template <>
struct FieldCodec<int> {
    static Json ToJson(const int& v) { return v; }
    static void FromJson(const Json& j, int& v, const RefResolver&) {
        // A number written with a fraction part is accepted when that part is zero: 2.0 reads as
        // 2, and 2.5 is refused.
        if (!j.is_number() || (j.is_number_float() && std::floor(j.get<double>()) != j.get<double>()))
            throw ReflectError("expected a whole number, got " + JsonValue::Quoted(j));
        // The value is whole by now, so an empty result is reported as a range error, as for
        // 3000000000, which is above 2147483647.
        const auto n = JsonValue::Int32(j);
        if (!n) throw ReflectError("the number " + JsonValue::Quoted(j) + " does not fit a 32-bit integer");
        v = *n;
    }
    static void Remap(int&, const RemapFn&) {}
    static ValueNode Node(int& v) { return detail::LeafNode(v); }
};

template <>
struct FieldCodec<float> {
    static Json ToJson(const float& v) { return detail::shortFloat(v); }
    static void FromJson(const Json& j, float& v, const RefResolver&) { v = detail::number(j, "a number"); }
    static void Remap(float&, const RemapFn&) {}
    static ValueNode Node(float& v) { return detail::LeafNode(v); }
};

template <>
struct FieldCodec<std::string> {
    static Json ToJson(const std::string& v) { return v; }
    static void FromJson(const Json& j, std::string& v, const RefResolver&) {
        // Numbers are not turned into text: 5 is refused where "5" is accepted.
        if (!j.is_string()) throw ReflectError("expected a string, got " + JsonValue::Quoted(j));
        v = j.get<std::string>();
    }
    static void Remap(std::string&, const RemapFn&) {}
    static ValueNode Node(std::string& v) { return detail::LeafNode(v); }
};

// ---- vectors and colours ---------------------------------------------------------------------

template <>
struct FieldCodec<Vector2> {
    // A braced list of plain numbers becomes a JSON array, the form that numbers<2> reads back.
    static Json ToJson(const Vector2& v) { return {detail::shortFloat(v.x), detail::shortFloat(v.y)}; }
    static void FromJson(const Json& j, Vector2& v, const RefResolver&) {
        auto a = detail::numbers<2>(j, "a 2D vector");
        v = {a[0], a[1]};
    }
    static void Remap(Vector2&, const RemapFn&) {}
    static ValueNode Node(Vector2& v) { return detail::LeafNode(v); }
};

template <>
struct FieldCodec<Vector3> {
    static Json ToJson(const Vector3& v) {
        return {detail::shortFloat(v.x), detail::shortFloat(v.y), detail::shortFloat(v.z)};
    }
    static void FromJson(const Json& j, Vector3& v, const RefResolver&) {
        auto a = detail::numbers<3>(j, "a 3D vector");
        v = {a[0], a[1], a[2]};
    }
    static void Remap(Vector3&, const RemapFn&) {}
    static ValueNode Node(Vector3& v) { return detail::LeafNode(v); }
};

// Vector4 doubles as Color; a colour may also be written "#RRGGBB" or "#RRGGBBAA".
template <>
struct FieldCodec<Vector4> {
    // Written as four numbers even when the value was read from a "#RRGGBB" string.
    static Json ToJson(const Vector4& v) {
        return {detail::shortFloat(v.x), detail::shortFloat(v.y), detail::shortFloat(v.z), detail::shortFloat(v.w)};
    }
    static void FromJson(const Json& j, Vector4& v, const RefResolver&);
    static void Remap(Vector4&, const RemapFn&) {}
    static ValueNode Node(Vector4& v) { return detail::LeafNode(v); }
};

// Rotations read and write as Euler degrees (Z, then X, then Y).
template <>
struct FieldCodec<Quaternion> {
    // Only the quaternion is stored, so the angles written out are worked out from it and need not
    // be the ones that were read.
    static Json ToJson(const Quaternion& q) { return FieldCodec<Vector3>::ToJson(math::EulerAngles(q)); }
    static void FromJson(const Json& j, Quaternion& q, const RefResolver&) {
        auto a = detail::numbers<3>(j, "Euler angles in degrees");
        q = math::Euler({a[0], a[1], a[2]});
    }
    static void Remap(Quaternion&, const RemapFn&) {}
    static ValueNode Node(Quaternion& v) { return detail::LeafNode(v); }
};

template <>
struct FieldCodec<Rect> {
    static Json ToJson(const Rect& r) {
        // Pairs that each start with a string make a JSON object here, not an array of arrays.
        // FromJson accepts this form as well as [x, y, width, height].
        return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
    }
    static void FromJson(const Json& j, Rect& r, const RefResolver&);
    static void Remap(Rect&, const RemapFn&) {}
    static ValueNode Node(Rect& v) { return detail::LeafNode(v); }
};

// ---- enumerations ----------------------------------------------------------------------------

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Json ToJson(const E& v) {
        const auto& names = EnumNames<E>::Get();
        // A negative value turns into a huge index, so one test catches both ends. With the names
        // Main, Boxing, Dance and Ragdoll, 2 is written as "Dance", while 7 has no name and is
        // written as the number 7.
        const auto i = static_cast<std::size_t>(v);
        return i < names.size() ? Json(names[i]) : Json(static_cast<int>(v));
    }
    static void FromJson(const Json& j, E& v, const RefResolver&) {
        const auto& names = EnumNames<E>::Get();
        if (j.is_string()) {
            // The match is exact, including case. The position in the list becomes the value, so
            // names must follow the enumeration's order from 0 without gaps.
            for (std::size_t i = 0; i < names.size(); ++i)
                if (names[i] == j.get<std::string>()) {
                    v = static_cast<E>(i);
                    return;
                }
            std::string all;
            for (const auto& n : names) all += (all.empty() ? "" : ", ") + n;
            throw ReflectError("unknown value " + JsonValue::Quoted(j) + " (one of: " + all + ")");
        }
        // A number is accepted only when it has a name: with four names, 0 to 3 pass, and 4 and -1
        // are refused.
        if (j.is_number_integer() && j.get<long long>() >= 0 &&
            static_cast<std::size_t>(j.get<long long>()) < names.size()) {
            v = static_cast<E>(j.get<int>());
            return;
        }
        throw ReflectError("expected the name of a value, got " + JsonValue::Quoted(j));
    }
    static void Remap(E&, const RemapFn&) {}
    static ValueNode Node(E& v) { return detail::LeafNode(v); }
};

// ---- lists -----------------------------------------------------------------------------------

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json ToJson(const std::vector<T>& v) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::ToJson(e));
        return a;
    }
    static void FromJson(const Json& j, std::vector<T>& v, const RefResolver& r) {
        if (!j.is_array()) throw ReflectError("expected a list, got " + JsonValue::Quoted(j));
        // Items are read into a new list, so an error leaves v untouched, and each item starts
        // from a default-constructed T rather than from the old item. T must therefore be default
        // constructible, and it cannot be bool, whose vector has no real bool& to hand to the
        // codec.
        std::vector<T> out(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            try {
                FieldCodec<T>::FromJson(j[i], out[i], r);
            } catch (const ReflectError& e) {
                // Nested lists stack the prefixes, so an error deep inside reads "item 2: item 0:
                // ...".
                throw ReflectError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        v = std::move(out);
    }
    static void Remap(std::vector<T>& v, const RemapFn& fn) {
        for (auto& e : v) FieldCodec<T>::Remap(e, fn);
    }
    // Nodes from child refer to elements inside v. Setting the whole list replaces its storage, so
    // element nodes taken earlier must not be used afterwards.
    static ValueNode Node(std::vector<T>& v) {
        ValueNode n;
        n.get = [&v] { return ToJson(v); };
        n.set = [&v](const Json& j, const RefResolver& r) { FromJson(j, v, r); };
        n.child = [&v](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
            std::size_t idx = 0;
            try {
                std::size_t used = 0;
                idx = std::stoul(seg, &used);
                // stoul stops at the first character it cannot use, so "2x" would pass as 2
                // without this test. The exception goes to the catch just below and becomes the
                // same error as any other bad index.
                if (used != seg.size()) throw std::invalid_argument(seg);
            } catch (...) {
                error = "'" + seg + "' is not a list index";
                return std::nullopt;
            }
            // Also catches "-1", which stoul wraps to a huge number. An empty list refuses each
            // index here.
            if (idx >= v.size()) {
                error = "index " + seg + " is past the end of a list of " + std::to_string(v.size());
                return std::nullopt;
            }
            return FieldCodec<T>::Node(v[idx]);
        };
        return n;
    }
};

// ---- references ------------------------------------------------------------------------------

template <class T>
struct FieldCodec<Ref<T>> {
    static Json ToJson(const Ref<T>& v) { return RefToJson(v.get(), nullptr); }
    static void FromJson(const Json& j, Ref<T>& v, const RefResolver& r);
    static void Remap(Ref<T>& v, const RemapFn& fn) {
        // An empty reference is left alone. The cast is unchecked, so fn must return an object of
        // type T for a T.
        if (T* t = v.get()) v = Ref<T>(static_cast<T*>(fn(t)));
    }
    static ValueNode Node(Ref<T>& v) {
        ValueNode n = detail::LeafNode(v);
        // Replaces the leaf's child so that a path can continue into the target; get and set still
        // act on the reference itself. The target is looked up when the path is walked, so a
        // reference changed or emptied since the node was made is seen as it is then.
        n.child = [&v](const std::string& seg, std::string& error) -> std::optional<ValueNode> {
            T* t = v.get();
            if (!t) {
                error = "the reference is empty, so it has no '" + seg + "'";
                return std::nullopt;
            }
            return NodeForTarget(t).child(seg, error);
        };
        return n;
    }
};

// ---- assets ----------------------------------------------------------------------------------

template <class T>
struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static Json ToJson(const std::shared_ptr<T>& v) { return v ? v->Describe() : Json(nullptr); }
    static void FromJson(const Json& j, std::shared_ptr<T>& v, const RefResolver& r);
    // Nothing to remap: copying a field copies the shared pointer, so the copy uses the same
    // asset.
    static void Remap(std::shared_ptr<T>&, const RemapFn&) {}
    static ValueNode Node(std::shared_ptr<T>& v);
};

// ---- plain records ---------------------------------------------------------------------------

template <class T>
    requires(detail::Reflected<T> && !std::is_base_of_v<Handled, T> && !std::is_base_of_v<Asset, T>)
struct FieldCodec<T> {
    // Records are fields held by value. Types derived from Handled or Asset are shut out by the
    // constraint above even when they have a Reflect, and are held through Ref or shared_ptr
    // instead.
    static Json ToJson(const T& v);
    static void FromJson(const Json& j, T& v, const RefResolver& r);
    static void Remap(T& v, const RemapFn& fn);
    static ValueNode Node(T& v);
};

// ---- the shared tables -----------------------------------------------------------------------

namespace detail {

// Matches Ref<U> exactly. A record that contains a reference does not count, so visitRefs does not
// look inside it.
template <class M>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {};
// Matches one level only: a list of lists of references is not a reference list.
template <class M>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {};

// Calls fn(reference, suffix) for each reference a value holds ("" for the value itself, ".2" for
// an item of a list) until fn returns true; true when it did.
template <class M, class F>
bool visitRefs(const M& v, F&& fn) {
    // Chosen at compile time, so for a type that is neither a reference nor a list of them the
    // function is just "return false" and fn is not called.
    if constexpr (IsRef<M>::value) {
        return fn(v, std::string());
    } else if constexpr (IsRefList<M>::value) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (fn(v[i], "." + std::to_string(i))) return true;
    }
    return false;
}

// The codec of M behind the untyped signatures of FieldOps.
template <class M>
struct OpsOf {
    // The void pointers carry no type, so the caller must pair each table with a value of exactly
    // type M; nothing here can detect a mismatch.
    static Json toJson(const void* v) { return FieldCodec<M>::ToJson(*static_cast<const M*>(v)); }
    static void fromJson(const Json& j, void* v, const RefResolver& r) { FieldCodec<M>::FromJson(j, *static_cast<M*>(v), r); }
    // Uses the type's own assignment, so a type can decide what a template's copy receives.
    // BoundEvent copies its calls this way and leaves its listeners out.
    static void copy(void* dst, const void* src) { *static_cast<M*>(dst) = *static_cast<const M*>(src); }
    static void remap(void* v, const RemapFn& fn) { FieldCodec<M>::Remap(*static_cast<M*>(v), fn); }
    static ValueNode node(void* v) { return FieldCodec<M>::Node(*static_cast<M*>(v)); }
    // Finds a reference by the address of the Ref itself, not of its target. For the third item of
    // a list the result is ".2", for a single reference it is an empty string, and no result at
    // all means the address is not in this value.
    static std::optional<std::string> locate(const void* v, const void* address) {
        std::optional<std::string> found;
        visitRefs(*static_cast<const M*>(v), [&](const auto& ref, const std::string& suffix) {
            if (static_cast<const void*>(&ref) == address) found = suffix;
            return found.has_value();
        });
        return found;
    }
    // Same suffixes as locate: a list whose second item is empty gives ".1". A list without items
    // has no empty reference and gives no result.
    static std::optional<std::string> firstEmpty(const void* v) {
        std::optional<std::string> found;
        visitRefs(*static_cast<const M*>(v), [&](const auto& ref, const std::string& suffix) {
            if (!ref) found = suffix;
            return found.has_value();
        });
        return found;
    }
    // The initialiser fills FieldOps by position, so it must follow the order of that struct's
    // members. The last two stay null for types without references, so test them before calling.
    static constexpr FieldOps make() {
        FieldOps ops{&toJson, &fromJson, &copy, &remap, &node, nullptr, nullptr};
        if constexpr (IsRef<M>::value || IsRefList<M>::value) {
            ops.locate = &locate;
            ops.firstEmpty = &firstEmpty;
        }
        return ops;
    }
    // Calling make() here works because OpsOf is a template: the initialiser is instantiated on
    // use, when the class is complete.
    static constexpr FieldOps table = make();
};

}  // namespace detail

// The codec table of a field type: one per type, shared by every field and argument of it.
template <class M>
struct FieldOpsOf {
    // Returns the address of a static table, so the pointer stays valid for the whole run and
    // needs no release.
    static const FieldOps* Get() { return &detail::OpsOf<M>::table; }
};

// The most common kinds are compiled once, in FieldCodec.cpp, rather than in every reflecting file.
template <> const FieldOps* FieldOpsOf<bool>::Get();
// These declarations must come before any use of Get for the same type, or the general version
// would be instantiated first. To add a type, declare it here and list it in FieldCodec.cpp.
template <> const FieldOps* FieldOpsOf<int>::Get();
template <> const FieldOps* FieldOpsOf<float>::Get();
template <> const FieldOps* FieldOpsOf<std::string>::Get();
template <> const FieldOps* FieldOpsOf<Vector2>::Get();
template <> const FieldOps* FieldOpsOf<Vector3>::Get();
template <> const FieldOps* FieldOpsOf<Vector4>::Get();
template <> const FieldOps* FieldOpsOf<Quaternion>::Get();
template <> const FieldOps* FieldOpsOf<Rect>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<int>>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<float>>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<std::string>>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<Vector3>>::Get();
// From here on the types are references or lists of them, so their tables also carry locate and
// firstEmpty; those declared above leave both null.
template <> const FieldOps* FieldOpsOf<Ref<SceneObject>>::Get();
template <> const FieldOps* FieldOpsOf<Ref<Transform>>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<Ref<SceneObject>>>::Get();
template <> const FieldOps* FieldOpsOf<std::vector<Ref<Transform>>>::Get();

}  // namespace roomie


