#pragma once

#include "Canvas.h"

namespace roomie {

// The character's mouth atlas: one mouth per look in a row of kColumns square cells (neutral,
// happy, sad, angry, surprised, laughing, dizzy, and a spare neutral), on transparency. The
// mouth patch samples it with texture scale (1 / kColumns, 1) and picks a look by the offset u
// (column / kColumns). The neutral mouth is a small dark oval, so stretching the patch (the
// talking clip scales it) opens and closes it.
class MouthPainter {
public:
    static constexpr int kCell = 128;   // px, side of one cell and the atlas height
    static constexpr int kColumns = 8;

    Canvas atlas() const;
};

} // namespace roomie
