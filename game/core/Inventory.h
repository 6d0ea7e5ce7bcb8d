#pragma once
// The one owner of what the player owns and uses. Buying spends through the wallet and records
// ownership in one step; applying and taking off keep the one-of-a-kind rule here alone, for
// clothes, decor and dance moves alike. Ownership and use live in the saved state under each
// item's id, so every scene sees the same. Main thread only.
#include <span>
#include <string>

#include "game/core/InventoryItem.h"

namespace roomie {

class Inventory {
public:
    Inventory() = delete;

    enum class Purchase {
        Bought,        // paid for and owned
        AlreadyOwned,  // nothing spent: it was owned before
        Refused,       // nothing changed: the wallet cannot pay the price (or the price is negative)
    };

    static bool IsOwned(const std::string& id);
    static bool IsApplied(const std::string& id);

    static Purchase Buy(const InventoryItem& item);
    // Owned without coins: a standard product, a promo code. There is no way to un-own.
    static void Grant(const std::string& id);
    // Applies the item. An item of a group first takes off every other item of its group among
    // `catalogue`, owned or not; each flag is written once.
    static void Apply(const InventoryItem& item, std::span<const InventoryItem> catalogue = {});
    // Takes the item off. An item of a group is only ever replaced: false (logged), nothing changes.
    static bool Unapply(const InventoryItem& item);
};

}  // namespace roomie
