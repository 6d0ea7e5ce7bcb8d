#pragma once
// A dance move for sale: bought once with coins under its id, then performed from the moves window.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/reflect/Reflector.h"
#include "game/core/InventoryItem.h"

namespace roomie {

struct Move {
    ROOMIE_REFLECT(Move)

    std::string name;
    std::string id;  // shares the saved "bought" keys with the shop's products
    std::string animationTriggerName;  // a state of every animation set the window can be used in
    int price = 0;   // coins
    bool isExclusive = false;
    std::shared_ptr<AudioClip> danceMusic;  // may be none

    // Moves are owned, never worn, so none is one of a kind.
    InventoryItem Item() const { return {id, price, {}}; }
};

}  // namespace roomie
