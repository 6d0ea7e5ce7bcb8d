/*
 * Polls the balance every frame but writes the text only on a change; shown starts at -1, so even
 * 0 gets written.
 */
#include "game/minigames/stick/BalanceLabel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"

namespace roomie {

void BalanceLabel::Reflect(Reflector<BalanceLabel>& r) { ROOMIE_FIELDS(r, label, shown); }

void BalanceLabel::Update() {
    const int balance = SaveManager::coinsCount();
    if (balance == shown) return;
    shown = balance;
    label->text = std::to_string(balance);
}

}  // namespace roomie
