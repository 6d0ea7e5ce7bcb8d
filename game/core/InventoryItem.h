#pragma once
// What the inventory needs to know of a thing the player can own: a shop product or a dance move
// describes itself with one of these, so the inventory never sees the catalogues above it.
#include <string>

namespace roomie {

struct InventoryItem {
    std::string id;      // the suffix of its saved "bought" and "applied" keys
    int price = 0;       // coins
    // Items sharing a group are one of a kind: applying one takes the others off, and none is taken
    // off directly (only replaced). Empty: worn or placed beside anything.
    std::string group;
};

}  // namespace roomie
