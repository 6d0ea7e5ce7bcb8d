/*
 * Guards each change to the coin balance and announces it. Earn, TrySpend and StartWith check the
 * amount, work out the new balance and pass it to Store, which saves it and raises the change
 * event. The balance itself is not cached here; it is read from SaveManager each time.
 */
#include "game/core/Wallet.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/Vibration.h"

namespace roomie {

int Wallet::balance() { return SaveManager::coinsCount(); }

bool Wallet::Earn(int amount, std::string_view reason) {
    if (amount < 0) {
        Log::Error("Wallet: refused to earn a negative amount (" + std::to_string(amount) + ") for " +
                   std::string(reason));
        return false;
    }
    if (amount == 0) return true;
    // Summed in 64 bits so the cap sees the true total: 2147483600 + 100 is 2147483700, which is
    // stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance()) + amount;
    Store(static_cast<int>(std::min<std::int64_t>(sum, kMaxBalance)));
    return true;
}

bool Wallet::TrySpend(int amount, std::string_view reason) {
    if (amount < 0) {
        Log::Error("Wallet: refused to spend a negative amount (" + std::to_string(amount) + ") for " +
                   std::string(reason));
        return false;
    }
    const int now = balance();
    if (now < amount) return false;
    // Spending 0 succeeds without a write, an event or a vibration.
    if (amount > 0) {
        Store(now - amount);
        Vibration::Play(Buzz::Purchase);
    }
    return true;
}

bool Wallet::StartWith(int amount, std::string_view reason) {
    if (amount < 0) {
        Log::Error("Wallet: refused to start with a negative balance (" + std::to_string(amount) + ") for " +
                   std::string(reason));
        return false;
    }
    Store(amount);
    return true;
}

ActionEvent& Wallet::changed() {
    // Never destroyed: a label torn down at exit may still unsubscribe after static destructors ran.
    static ActionEvent* event = new ActionEvent;
    return *event;
}

void Wallet::Store(int value) {
    // An unchanged balance raises no event. Otherwise the save comes before Invoke, because
    // subscribers read the new value through balance().
    if (value == balance()) return;
    SaveManager::coinsCount(value);
    changed().Invoke();
}

}  // namespace roomie
