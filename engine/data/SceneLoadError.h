#pragma once
// A scene file that cannot be loaded. The message is complete: file, object path, field, reason.
#include <stdexcept>
#include <string>

namespace roomie {

class SceneLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace roomie
