/*
 * Lists the fields of a song that reflection can reach.
 */
#include "game/modes/MusicElement.h"

#include "engine/reflect/Reflect.h"

namespace roomie {

void MusicElement::Reflect(Reflector<MusicElement>& r) { ROOMIE_FIELDS(r, engName, clip, songType); }

}  // namespace roomie
