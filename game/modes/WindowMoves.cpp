/*
 * Builds the list of moves by cloning one template row per entry, and gives the rows a way back to
 * the game. Start does all the building, and each copy's MoveButton receives its move through
 * Init. MoveButton calls _BackToGameplay_ after a move is performed.
 */
#include "game/modes/WindowMoves.h"

#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "game/modes/MoveButton.h"
#include "game/windows/MenuWindow.h"

namespace roomie {

void WindowMoves::Reflect(Reflector<WindowMoves>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, moves, buttonTemplate, buttonsParent);
    r.method("_BackToGameplay_", &WindowMoves::_BackToGameplay_);
}

// The copies stack downwards from the template's place, one row per move.
void WindowMoves::Start() {
    SceneObject* tmpl = buttonTemplate.get();
    if (!tmpl) return;
    const auto* rowRect = tmpl->GetComponent<RectTransform>();
    // A template 100 units high gives a step of 124, so the third copy (i = 2) sits 248 below the
    // template. Without a RectTransform the step is 0.
    const float rowStep = rowRect ? rowRect->sizeDelta().y + kRowGap : 0;
    for (std::size_t i = 0; i < moves.size(); ++i) {
        SceneObject* copy = World::Instantiate(tmpl, buttonsParent.get());
        if (auto* rect = copy->GetComponent<RectTransform>())
            rect->anchoredPosition(rect->anchoredPosition() - Vector2(0, rowStep * static_cast<float>(i)));
        if (MoveButton* button = copy->GetComponent<MoveButton>()) button->Init(moves[i]);
    }
    // The first copy takes the template's exact place, so the template must be hidden or the two
    // would overlap.
    tmpl->SetActive(false);
}

void WindowMoves::_BackToGameplay_() {
    MenuWindow::Return();
    Close();
}

}  // namespace roomie
