/*
 * Keeps a shared list of enabled listeners in the order they were enabled and uses the front one
 * as the ear of the scene. OnEnable appends and OnDisable removes, so the next in line takes over
 * when the first goes. Dead references are dropped before the list is read.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"

namespace roomie {
namespace {

std::vector<Ref<AudioListener>>& enabledListeners() {
    static std::vector<Ref<AudioListener>> list;
    return list;
}

}  // namespace

void AudioListener::Reflect(Reflector<AudioListener>&) {}

AudioListener* AudioListener::main() {
    auto& list = enabledListeners();
    std::erase_if(list, [](const Ref<AudioListener>& r) { return !r; });
    return list.empty() ? nullptr : list.front().get();
}

Vector3 AudioListener::ToListenerSpace(Vector3 world) const {
    const Transform& t = transform();
    // Scale does not enter, so lengths stay in world units: from an unrotated listener at (0, 0,
    // 5), the point (0, 0, 8) becomes (0, 0, 3).
    return glm::inverse(t.rotation()) * (world - t.position());
}

void AudioListener::OnEnable() {
    auto& list = enabledListeners();
    std::erase_if(list, [](const Ref<AudioListener>& r) { return !r; });
    if (!list.empty()) {
        static bool warned = false;
        if (!warned) Log::Warning("more than one audio listener is enabled; '" + object().path() + "' is ignored");
        warned = true;
    }
    // Appended even after the warning, so this listener can become main() once the earlier ones
    // are disabled.
    list.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase_if(enabledListeners(), [this](const Ref<AudioListener>& r) { return !r || r.get() == this; });
}

}  // namespace roomie
