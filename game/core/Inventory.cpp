/*
 * Turns buying, granting and applying items into flags in SaveManager, with payment going through
 * Wallet. It holds no state of its own, so each query reads the saved flags again. Buying does not
 * apply an item, and applying does not check ownership.
 */
#include "game/core/Inventory.h"

#include "engine/core/Log.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"

namespace roomie {

bool Inventory::IsOwned(const std::string& id) { return SaveManager::IsProductBought(id); }

bool Inventory::IsApplied(const std::string& id) { return SaveManager::IsProductApplied(id); }

Inventory::Purchase Inventory::Buy(const InventoryItem& item) {
    if (IsOwned(item.id)) return Purchase::AlreadyOwned;
    // Payment comes before the ownership record, so a refused spend leaves the item unowned. A
    // price of 0 passes and still yields Bought.
    if (!Wallet::TrySpend(item.price, "buying " + item.id)) return Purchase::Refused;
    SaveManager::BuyProduct(item.id);
    return Purchase::Bought;
}

void Inventory::Grant(const std::string& id) { SaveManager::BuyProduct(id); }

void Inventory::Apply(const InventoryItem& item, std::span<const InventoryItem> catalogue) {
    // With the default empty catalogue no other item is taken off, so callers applying a grouped
    // item must pass its rivals.
    if (!item.group.empty())
        for (const InventoryItem& other : catalogue)
            if (other.group == item.group && other.id != item.id) SaveManager::SetProductApplied(other.id, false);
    SaveManager::SetProductApplied(item.id, true);
}

bool Inventory::Unapply(const InventoryItem& item) {
    if (!item.group.empty()) {
        Log::Warning("Inventory: '" + item.id + "' is one of a kind in '" + item.group +
                     "': it is replaced, never taken off");
        return false;
    }
    SaveManager::SetProductApplied(item.id, false);
    return true;
}

}  // namespace roomie
