#pragma once
// The one owner of the coin balance. Every coin the player earns or spends goes through here, so
// the balance never wraps, never goes below zero, and every label that shows it hears of a change
// from `changed` instead of polling. The balance lives in the saved preferences (SaveManager), so
// it outlives scenes: a reward credited while a scene changes is never lost.
#include <climits>
#include <string_view>

#include "game/core/ActionEvent.h"

namespace roomie {

class Wallet {
public:
    Wallet() = delete;

    static constexpr int kMaxBalance = INT_MAX;   // coins; the balance stops here, it never wraps

    static int balance();
    // Adds `amount` coins, stopping at kMaxBalance. A negative amount is refused (logged, false);
    // zero changes nothing. `reason` names the source in the log.
    static bool Earn(int amount, std::string_view reason);
    // Takes `amount` coins when the balance holds them all; otherwise nothing changes and it is
    // false. A negative amount is refused.
    static bool TrySpend(int amount, std::string_view reason);
    static bool CanAfford(int amount) { return amount >= 0 && balance() >= amount; }
    // A new game's balance, whatever was stored before. A negative amount is refused.
    static bool StartWith(int amount, std::string_view reason);

    // Raised after every change of the balance, with the new balance readable through balance().
    // Subscribers remove themselves (ActionEvent::Remove, or a WalletListener) when they go away.
    static ActionEvent& changed();

private:
    static void Store(int value);
};

}  // namespace roomie
