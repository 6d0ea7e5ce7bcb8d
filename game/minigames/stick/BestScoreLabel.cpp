/*
 * Polls GameManager's best score every frame and rewrites the text only on a change; the initial
 * -1 lets a best of 0 appear.
 */
#include "game/minigames/stick/BestScoreLabel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/minigames/stick/GameManager.h"

namespace roomie {

void BestScoreLabel::Reflect(Reflector<BestScoreLabel>& r) { ROOMIE_FIELDS(r, label, shown); }

void BestScoreLabel::Update() {
    const int best = GameManager::Instance()->bestScore;
    if (best == shown) return;
    shown = best;
    label->text = kPrefix + std::to_string(best);
}

}  // namespace roomie
