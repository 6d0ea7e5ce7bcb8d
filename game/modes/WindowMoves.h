#pragma once
// The dance moves for sale, one button each, built the first time the window opens.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/modes/Move.h"
#include "game/windows/GUIWindow.h"

namespace roomie {

class WindowMoves : public GUIWindow {
    ROOMIE_REFLECT(WindowMoves)

    static constexpr float kRowGap = 24;  // canvas units between two move buttons

    std::vector<Move> moves;
    Ref<SceneObject> buttonTemplate;  // carries a MoveButton; hidden once the buttons are made
    Ref<Transform> buttonsParent;

    void _BackToGameplay_();

protected:
    void Start() override;
};

}  // namespace roomie
