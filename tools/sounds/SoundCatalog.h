#pragma once

#include "Clip.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace roomie {

enum class ClipKind {
    Effect, // one-shot, peak near -3 dBFS
    Loop,   // looping effect
    Music,  // looping song, RMS near -18 dBFS
};

struct CatalogEntry {
    std::string name; // resource path below Sounds/, without extension
    ClipKind kind;
    std::function<Clip()> make;
};

// Every clip the game plays, by resource name. Each clip draws from its own seed (a hash of
// its name), so adding or changing one never changes the others.
class SoundCatalog {
public:
    SoundCatalog();

    const std::vector<CatalogEntry>& entries() const { return entries_; }
    const CatalogEntry* find(std::string_view name) const;

private:
    void add(std::string name, ClipKind kind, std::function<Clip()> make);

    std::vector<CatalogEntry> entries_;
};

} // namespace roomie
