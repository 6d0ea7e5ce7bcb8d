/*
 * Keeps the shared slot table behind weak handles. Acquire takes a freed slot before it grows the
 * table, and Release empties the slot and moves its generation on. Resolve gives the target only
 * while the id's generation still matches the slot's.
 */
#include "engine/core/Handle.h"

namespace roomie {
namespace {

struct Slot {
    Handled* target = nullptr;
    std::uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{1};          // slot 0 stays empty
    std::vector<std::uint32_t> freeList;
    std::size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

HandleId HandleTable::Acquire(Handled* target) {
    Table& t = table();
    std::uint32_t index;
    if (!t.freeList.empty()) {
        index = t.freeList.back();
        t.freeList.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].target = target;
    ++t.live;
    return {index, t.slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return;
    Slot& s = t.slots[id.index];
    // A second release of the same id stops here, so its slot can't enter the free list twice.
    if (s.generation != id.generation) return;
    s.target = nullptr;
    // An id {5, 1} no longer matches once slot 5 is at generation 2, even after Acquire reuses it.
    ++s.generation;
    t.freeList.push_back(id.index);
    --t.live;
}

Handled* HandleTable::Resolve(HandleId id) {
    Table& t = table();
    if (id.index == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.target : nullptr;
}

std::size_t HandleTable::LiveCount() { return table().live; }

}  // namespace roomie
