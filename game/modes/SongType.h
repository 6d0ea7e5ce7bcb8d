#pragma once
// The kind of a song of the music player; only Simple songs are stepped through.
#include "engine/reflect/EnumNames.h"

namespace roomie {

enum class SongType { Simple = 0, Censored = 1, Instrumental = 2 };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::SongType, Simple, Censored, Instrumental)
