#pragma once
// Thrown when an empty or stale Ref is dereferenced. It carries the reference's address so the
// fault report can name the field that held it.
#include <stdexcept>

namespace roomie {

class NullReferenceError : public std::logic_error {
public:
    explicit NullReferenceError(const void* reference)
        : std::logic_error("a reference is empty or its object is gone"), reference_(reference) {}
    const void* reference() const { return reference_; }

private:
    const void* reference_;
};

}  // namespace roomie
