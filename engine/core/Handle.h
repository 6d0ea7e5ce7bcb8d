#pragma once
// Weak handles. Every scene object, transform and behaviour owns a slot in one process-wide table;
// a handle is (slot, generation). When the target dies its slot's generation moves on, so every
// stale handle reads as none instead of dangling. Main thread only.
#include <cstdint>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "engine/core/NullReferenceError.h"

namespace roomie {

class Handled;

struct HandleId {
    std::uint32_t index = 0;   // 0 is never a live slot
    std::uint32_t generation = 0;
    bool operator==(const HandleId&) const = default;
};

class HandleTable {
public:
    static HandleId Acquire(Handled* target);
    static void Release(HandleId id);
    static Handled* Resolve(HandleId id);
    static std::size_t LiveCount();
};

// Base of everything a handle can point to. Not copyable: identity is the point.
class Handled {
public:
    Handled() : id_(HandleTable::Acquire(this)) {}
    virtual ~Handled() { HandleTable::Release(id_); }
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    HandleId handleId() const { return id_; }

private:
    HandleId id_;
};

// A typed weak reference. Reads as null once the target is destroyed. get() may give null; -> and *
// throw NullReferenceError on an empty reference, so a missing object ends the action that needed it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Handled*>(target)->handleId() : HandleId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(HandleTable::Resolve(id_)); }
    T* operator->() const { return checked(); }
    T& operator*() const { return *checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    HandleId id() const { return id_; }

private:
    T* checked() const {
        T* t = get();
        if (!t) throw NullReferenceError(this);
        return t;
    }

    HandleId id_;
};

}  // namespace roomie
