/*
 * Compares each reported balance with the last one seen, adds the rises to the tally, and updates
 * the stored best and the label in the same callback.
 */
#include "game/feedback/SessionCoins.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"

namespace roomie {

void SessionCoins::Reflect(Reflector<SessionCoins>& r) { ROOMIE_FIELDS(r, label, won); }

void SessionCoins::OnEnable() {
    // Taken afresh on each enable, so changes made while disabled are not counted; the tally
    // itself carries on.
    lastBalance_ = Wallet::balance();
    Show();
    coinsListener_.Listen([this] {
        const int now = Wallet::balance();
        // Balances of 100, 130, 90, 110 add 30 and 20, giving 50.
        if (now > lastBalance_) won += now - lastBalance_;
        lastBalance_ = now;
        if (won > SaveManager::GetInt(kBestKey)) SaveManager::SetInt(kBestKey, won);
        Show();
    });
}

void SessionCoins::OnDisable() {
    coinsListener_.Stop();
}

void SessionCoins::Show() {
    if (Text* t = label.get()) t->text = kPrefix + std::to_string(won);
}

}  // namespace roomie
