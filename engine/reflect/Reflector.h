#pragma once
// Builds a TypeInfo from a class's own description:
//
//   class Hand : public Behaviour {
//       ROOMIE_REFLECT(Hand)            // first in the class body; leaves the access public
//       ...
//   };
//   void Hand::Reflect(Reflector<Hand>& r) {
//       ROOMIE_FIELDS(r, startPos);     // fields in declaration order, under their code names
//       r.method("Punch", &Hand::Punch);
//   }
//
// A derived class starts with r.base<Base>() so the base's fields come first.
#include <cstring>
#include <tuple>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {

// Declared here only so that ROOMIE_REFLECT can name it as a friend; the registry's header
// includes this one, so including it back would be circular.
class TypeRegistry;

// The registrations below only fill table entries: a field is a name, its type's shared codec
// table and a member pointer; a method or property a member function pointer and one call
// function per class and signature. No lambda or std::function is made per field or method, which
// keeps the reflecting files cheap to compile.
namespace detail {

template <class T>
T* selfAs(void* p) {
    // For a behaviour the void* must have been made from a Behaviour*, not from a pointer to the
    // derived class. With several base classes the two addresses can differ, and only the step
    // through Behaviour* lets the compiler adjust them. Other types must be passed as the address
    // of the T itself.
    if constexpr (std::is_base_of_v<Behaviour, T>)
        return static_cast<T*>(static_cast<Behaviour*>(p));
    else
        return static_cast<T*>(p);
}

template <class T>
const T* selfAs(const void* p) {
    // Borrows the cast above so that both forms follow the same route; const is put back by the
    // return type.
    return selfAs<T>(const_cast<void*>(p));
}

// Member pointers are kept as bytes in the entries, which have no template parameter.
template <class P, std::size_t N>
void storeMember(unsigned char (&to)[N], P p) {
    static_assert(sizeof(P) <= N && std::is_trivially_copyable_v<P>);
    std::memcpy(to, &p, sizeof p);
}

template <class P, std::size_t N>
P loadMember(const unsigned char (&from)[N]) {
    P p;
    std::memcpy(&p, from, sizeof p);
    return p;
}

template <class T, class M>
void* fieldAt(const FieldInfo& f, void* self) {
    return &(selfAs<T>(self)->*loadMember<M T::*>(f.member));
}

// One method argument from JSON. Pointers to objects and behaviours come as references.
template <class A>
struct Arg {
    using Stored = std::decay_t<A>;
    static Stored From(const Json& j, const RefResolver& r) {
        Stored v{};
        FieldOpsOf<Stored>::Get()->fromJson(j, &v, r);
        return v;
    }
};

template <class P>
struct Arg<P*> {
    static P* From(const Json& j, const RefResolver& r) {
        Ref<P> ref;
        FieldOpsOf<Ref<P>>::Get()->fromJson(j, &ref, r);
        return ref.get();
    }
};

template <class R>
Json result(R&& v) {
    using D = std::decay_t<R>;
    if constexpr (std::is_pointer_v<D>) {
        const Ref<std::remove_pointer_t<D>> ref(v);
        return FieldOpsOf<Ref<std::remove_pointer_t<D>>>::Get()->toJson(&ref);
    } else {
        const D value(std::forward<R>(v));
        return FieldOpsOf<D>::Get()->toJson(&value);
    }
}

// Converts each argument from left to right and drops the result; what matters is the exception a
// bad one raises. With no parameters the fold is empty and does nothing.
template <class... A, std::size_t... I>
void convertAll(const std::vector<Json>& args, const RefResolver& r, std::index_sequence<I...>) {
    (static_cast<void>(Arg<A>::From(args[I], r)), ...);
}

template <class... A>
void convertArgs(const std::vector<Json>& args, const RefResolver& r) {
    convertAll<A...>(args, r, std::index_sequence_for<A...>{});
}

template <class T, class R, class F, class... A, std::size_t... I>
Json call(T* self, F fn, const std::vector<Json>& args, const RefResolver& r, std::index_sequence<I...>) {
    // All arguments are converted before the method runs, so a bad second argument cannot leave
    // the call half done. The braces fix the order as left to right, and the tuple keeps the
    // values alive for parameters that are references.
    std::tuple<decltype(Arg<A>::From(args[I], r))...> values{Arg<A>::From(args[I], r)...};
    if constexpr (std::is_void_v<R>) {
        (self->*fn)(std::get<I>(values)...);
        return nullptr;
    } else {
        // The result becomes JSON while the tuple still exists, so a method may return a reference
        // to one of its arguments.
        return result((self->*fn)(std::get<I>(values)...));
    }
}

template <class T, class R, class F, class... A>
Json callBound(const MethodInfo& m, void* self, const std::vector<Json>& args, const RefResolver& r) {
    return call<T, R, F, A...>(selfAs<T>(self), loadMember<F>(m.fn), args, r, std::index_sequence_for<A...>{});
}

template <class T, class G>
Json getBound(const PropertyInfo& p, const void* self) {
    return result((selfAs<T>(self)->*loadMember<G (T::*)() const>(p.getFn))());
}

template <class T, class S>
void setBound(const PropertyInfo& p, void* self, const Json& j, const RefResolver& r) {
    (selfAs<T>(self)->*loadMember<void (T::*)(S)>(p.setFn))(Arg<S>::From(j, r));
}

// A field, replacing an earlier one of the same name (a derived class's own registration).
void AddField(TypeInfo& info, FieldInfo&& f);
// Throws std::logic_error when `name` is no reference field of the type.
void MarkRequired(TypeInfo& info, const char* name);

}  // namespace detail

template <class T>
class Reflector {
public:
    using Type = T;
    explicit Reflector(TypeInfo& info) : info_(info) {}

    template <class M>
    Reflector& field(const char* name, M T::*member) {
        FieldInfo f;
        f.name = name;
        f.ops = FieldOpsOf<M>::Get();
        f.at = &detail::fieldAt<T, M>;
        detail::storeMember(f.member, member);
        detail::AddField(info_, std::move(f));
        return *this;
    }

    // Reference fields (or lists of them) that scene data must fill: the loader names an empty one
    // as an error. Call after the fields are registered.
    template <class... N>
    Reflector& required(N... names) {
        (detail::MarkRequired(info_, names), ...);
        return *this;
    }

    // The base class's fields, properties and methods, before this class's own.
    template <class B>
    Reflector& base() {
        // The inner Reflector writes into the same TypeInfo, so base entries land directly in the
        // derived type's lists. Its closures cast to B, which suits a derived object as well.
        static_assert(std::is_base_of_v<B, T>);
        Reflector<B> inner(info_);
        B::Reflect(inner);
        return *this;
    }

    // Const and non-const member functions have different pointer types, so each needs its own
    // overload to deduce R and A; both end in addMethod.
    template <class R, class... A>
    Reflector& method(const char* name, R (T::*fn)(A...)) {
        return addMethod<R, decltype(fn), A...>(name, fn);
    }
    template <class R, class... A>
    Reflector& method(const char* name, R (T::*fn)(A...) const) {
        return addMethod<R, decltype(fn), A...>(name, fn);
    }

    template <class G>
    Reflector& property(const char* name, G (T::*getter)() const) {
        PropertyInfo p;
        p.name = name;
        p.getter = &detail::getBound<T, G>;
        detail::storeMember(p.getFn, getter);
        info_.properties.push_back(std::move(p));
        return *this;
    }
    template <class G, class S>
    Reflector& property(const char* name, G (T::*getter)() const, void (T::*setter)(S)) {
        property(name, getter);
        PropertyInfo& p = info_.properties.back();
        p.setter = &detail::setBound<T, S>;
        detail::storeMember(p.setFn, setter);
        return *this;
    }

private:
    template <class R, class F, class... A>
    Reflector& addMethod(const char* name, F fn) {
        MethodInfo m;
        m.name = name;
        m.arity = sizeof...(A);
        m.call = &detail::callBound<T, R, F, A...>;
        m.convert = &detail::convertArgs<A...>;
        detail::storeMember(m.fn, fn);
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Borrowed: the TypeInfo must outlive this object.
    TypeInfo& info_;
};

}  // namespace roomie

// The friend lines open private members to the Reflector and the registry. Reflect is a static
// member, so it can itself form pointers to private fields. ReflectName gives the class name as
// written in the macro call, and TypeRegistry registers the type under it by default.
#define ROOMIE_REFLECT(Class)                                       \
    friend class ::roomie::Reflector<Class>;                        \
    friend class ::roomie::TypeRegistry;                            \
                                                                    \
public:                                                             \
    static void Reflect(::roomie::Reflector<Class>& r);             \
    static constexpr const char* ReflectName() { return #Class; }

// ROOMIE_FIELDS(r, a, b, c) registers fields a, b, c of the reflected class under their own names.
#define ROOMIE_FIELD_ONE(r, f) r.field(#f, &std::remove_reference_t<decltype(r)>::Type::f);
// Forces one more scan of its argument. Some preprocessors hand __VA_ARGS__ on as a single
// argument, and the extra scan splits it at the commas again.
#define ROOMIE_EXPAND(x) x
// Each step registers the first name and passes the rest to the step one lower, which keeps
// declaration order: FE_3(r, a, b, c) registers a, then FE_2 registers b, then FE_1 registers c.
#define ROOMIE_FE_1(r, a) ROOMIE_FIELD_ONE(r, a)
#define ROOMIE_FE_2(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_1(r, __VA_ARGS__))
#define ROOMIE_FE_3(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_2(r, __VA_ARGS__))
#define ROOMIE_FE_4(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_3(r, __VA_ARGS__))
#define ROOMIE_FE_5(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_4(r, __VA_ARGS__))
#define ROOMIE_FE_6(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_5(r, __VA_ARGS__))
#define ROOMIE_FE_7(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_6(r, __VA_ARGS__))
#define ROOMIE_FE_8(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_7(r, __VA_ARGS__))
#define ROOMIE_FE_9(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_8(r, __VA_ARGS__))
#define ROOMIE_FE_10(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_9(r, __VA_ARGS__))
#define ROOMIE_FE_11(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_10(r, __VA_ARGS__))
#define ROOMIE_FE_12(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_11(r, __VA_ARGS__))
#define ROOMIE_FE_13(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_12(r, __VA_ARGS__))
#define ROOMIE_FE_14(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_13(r, __VA_ARGS__))
#define ROOMIE_FE_15(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_14(r, __VA_ARGS__))
#define ROOMIE_FE_16(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_15(r, __VA_ARGS__))
#define ROOMIE_FE_17(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_16(r, __VA_ARGS__))
#define ROOMIE_FE_18(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_17(r, __VA_ARGS__))
#define ROOMIE_FE_19(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_18(r, __VA_ARGS__))
#define ROOMIE_FE_20(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_19(r, __VA_ARGS__))
#define ROOMIE_FE_21(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_20(r, __VA_ARGS__))
#define ROOMIE_FE_22(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_21(r, __VA_ARGS__))
#define ROOMIE_FE_23(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_22(r, __VA_ARGS__))
#define ROOMIE_FE_24(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_23(r, __VA_ARGS__))
#define ROOMIE_FE_25(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_24(r, __VA_ARGS__))
#define ROOMIE_FE_26(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_25(r, __VA_ARGS__))
#define ROOMIE_FE_27(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_26(r, __VA_ARGS__))
#define ROOMIE_FE_28(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_27(r, __VA_ARGS__))
#define ROOMIE_FE_29(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_28(r, __VA_ARGS__))
#define ROOMIE_FE_30(r, a, ...) ROOMIE_FIELD_ONE(r, a) ROOMIE_EXPAND(ROOMIE_FE_29(r, __VA_ARGS__))
// Yields its 31st argument. The field names come first and push the list of FE_ macros to the
// right: with 3 names, NAME falls on the 28th macro of the descending list, which is ROOMIE_FE_3.
#define ROOMIE_FE_PICK(_1, _2, _3, _4, _5, _6, _7, _8, _9, _10, _11, _12, _13, _14, _15, _16, _17, _18, _19, \
                       _20, _21, _22, _23, _24, _25, _26, _27, _28, _29, _30, NAME, ...)                    \
    NAME
// Takes 1 to 30 names; with 31, the last name itself would land in NAME. A class with more fields
// can use the macro twice, since each use just adds fields. Raising the limit needs a new FE_
// step, a new slot in ROOMIE_FE_PICK and a new entry at the head of this list.
#define ROOMIE_FIELDS(r, ...)                                                                               \
    ROOMIE_EXPAND(ROOMIE_FE_PICK(__VA_ARGS__, ROOMIE_FE_30, ROOMIE_FE_29, ROOMIE_FE_28, ROOMIE_FE_27,         \
                                 ROOMIE_FE_26, ROOMIE_FE_25, ROOMIE_FE_24, ROOMIE_FE_23, ROOMIE_FE_22,        \
                                 ROOMIE_FE_21, ROOMIE_FE_20, ROOMIE_FE_19, ROOMIE_FE_18, ROOMIE_FE_17,        \
                                 ROOMIE_FE_16, ROOMIE_FE_15, ROOMIE_FE_14, ROOMIE_FE_13, ROOMIE_FE_12,        \
                                 ROOMIE_FE_11, ROOMIE_FE_10, ROOMIE_FE_9, ROOMIE_FE_8, ROOMIE_FE_7,           \
                                 ROOMIE_FE_6, ROOMIE_FE_5, ROOMIE_FE_4, ROOMIE_FE_3, ROOMIE_FE_2,             \
                                 ROOMIE_FE_1)(r, __VA_ARGS__))
