/*
 * Walks the names in order and asks the save store about each one; nothing is cached here, so a
 * stored change shows at the next call.
 */
#include "game/feedback/HintSequence.h"

#include "game/core/SaveManager.h"

namespace roomie {

std::string HintSequence::Current() const {
    for (const std::string& name : names_)
        if (!IsDone(name)) return name;
    return {};
}

bool HintSequence::IsDone(const std::string& name) { return SaveManager::GetBool(kKeyPrefix + name, false); }

void HintSequence::MarkDone(const std::string& name) {
    if (!IsDone(name)) SaveManager::SetBool(kKeyPrefix + name, true);
}

}  // namespace roomie
