#include "game/minigames/stick/BalanceLabel.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"

namespace roomie {

void BalanceLabel::Reflect(Reflector<BalanceLabel>& r) { ROOMIE_FIELDS(r, label); }

void BalanceLabel::OnEnable() {
    Show();
    coinsListener_.Listen([this] { Show(); });
}

void BalanceLabel::OnDisable() { coinsListener_.Stop(); }

void BalanceLabel::Show() {
    if (Text* t = label.get()) t->text = std::to_string(Wallet::balance());
}

}  // namespace roomie
