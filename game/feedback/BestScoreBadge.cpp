/*
 * Each enabling reads the integer stored under key into the label, after the prefix; a value of
 * zero or less blanks the text instead.
 */
#include "game/feedback/BestScoreBadge.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"

namespace roomie {

void BestScoreBadge::Reflect(Reflector<BestScoreBadge>& r) { ROOMIE_FIELDS(r, label, key, prefix); }

void BestScoreBadge::OnEnable() {
    Text* t = label.get();
    if (!t || key.empty()) return;
    const int best = SaveManager::GetInt(key);
    t->text = best > 0 ? prefix + std::to_string(best) : std::string();
}

}  // namespace roomie
