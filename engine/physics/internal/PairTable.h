#pragma once
// Internal to engine/physics: a value per pair of colliders, kept in the order the pairs came and
// found through an open-addressed table of positions. A heap of props touches in hundreds of pairs a
// step: this finds each without a search through the list, and once grown it keeps its memory, so
// pairs coming and going allocate nothing.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace roomie {

// A pair of colliders by their handle slots, which are unique among live colliders: a key that
// can be read off Bullet's objects without visiting the colliders.
struct SlotPair {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    bool operator==(const SlotPair&) const = default;
};

template <class Value>
class PairTable {
public:
    using Entry = std::pair<SlotPair, Value>;

    // The pair's value, made with Value{} when the pair is new. References stay good until the next
    // new pair or erase.
    Value& operator[](const SlotPair& key) {
        if (index_.size() < 2 * (entries_.size() + 1)) grow();
        const std::size_t mask = index_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            int& slot = index_[i];
            if (slot < 0) {
                slot = static_cast<int>(entries_.size());
                entries_.push_back({key, Value{}});
                return entries_.back().second;
            }
            if (entries_[slot].first == key) return entries_[slot].second;
        }
    }

    // The pair's value, or null when the pair is not in the table.
    Value* find(const SlotPair& key) {
        if (index_.empty()) return nullptr;
        const std::size_t mask = index_.size() - 1;
        for (std::size_t i = hash(key) & mask;; i = (i + 1) & mask) {
            const int slot = index_[i];
            if (slot < 0) return nullptr;
            if (entries_[slot].first == key) return &entries_[slot].second;
        }
    }

    std::vector<Entry>& entries() { return entries_; }
    const std::vector<Entry>& entries() const { return entries_; }

    void clear() {
        entries_.clear();
        std::fill(index_.begin(), index_.end(), -1);
    }

    // Drops the entries `drop` picks, keeping the others in their order.
    template <class Pred>
    void eraseIf(Pred drop) {
        if (std::erase_if(entries_, drop) > 0) reindex();
    }

private:
    static std::size_t hash(const SlotPair& k) {
        // Multiplied up, and the high bits folded down for the power-of-two mask.
        const std::uint64_t h = (static_cast<std::uint64_t>(k.a) << 32 | k.b) * 0x9e3779b97f4a7c15ULL;
        return static_cast<std::size_t>(h ^ (h >> 32));
    }

    void grow() {
        std::size_t size = std::max<std::size_t>(64, index_.size());
        while (size < 4 * (entries_.size() + 1)) size *= 2;
        index_.resize(size);
        reindex();
    }

    void reindex() {
        std::fill(index_.begin(), index_.end(), -1);
        const std::size_t mask = index_.size() - 1;
        for (std::size_t n = 0; n < entries_.size(); ++n) {
            std::size_t i = hash(entries_[n].first) & mask;
            while (index_[i] >= 0) i = (i + 1) & mask;
            index_[i] = static_cast<int>(n);
        }
    }

    std::vector<Entry> entries_;
    std::vector<int> index_;  // positions in entries_, -1 where free; empty or a power of two
};

}  // namespace roomie
