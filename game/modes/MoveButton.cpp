/*
 * Fills one row of the moves window and handles its two buttons. Init copies the move and sets the
 * labels; from then on ownership is asked of Inventory each time instead of being kept here, and
 * UpdateButton shows either the buy or the perform button from the answer. Performing a move also
 * closes the window.
 */
#include "game/modes/MoveButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/character/CharacterAnimation.h"
#include "game/core/Inventory.h"
#include "game/modes/MusicPlayer.h"
#include "game/modes/WindowMoves.h"
#include "game/windows/WindowInfo.h"
#include "game/windows/Windows.h"

namespace roomie {

void MoveButton::Reflect(Reflector<MoveButton>& r) {
    ROOMIE_FIELDS(r, myMove, textPrice, textName1, textName2, buttonBuy, buttonDo);
    r.method("btn_Buy", &MoveButton::btn_Buy);
    r.method("btn_DoMove", &MoveButton::btn_DoMove);
}

void MoveButton::Init(const Move& move) {
    myMove = move;
    if (Text* t = textName1.get()) t->text = move.name;
    if (Text* t = textName2.get()) t->text = move.name;
    if (Text* t = textPrice.get()) t->text = std::to_string(move.price);
    // Comes after myMove is set, because the ownership check reads its id.
    UpdateButton();
}

void MoveButton::UpdateButton() {
    const bool owned = Inventory::IsOwned(myMove.id);
    if (SceneObject* o = buttonDo.get()) o->SetActive(owned);
    if (SceneObject* o = buttonBuy.get()) o->SetActive(!owned);
}

// A refused purchase returns early with the buttons unchanged, since ownership has not changed.
// Any other result ends in UpdateButton, which swaps buy for perform.
void MoveButton::btn_Buy() {
    const Inventory::Purchase purchase = Inventory::Buy(myMove.Item());
    if (purchase == Inventory::Purchase::Refused) {
        if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(kNoCoins, {}, kOk);
        return;
    }
    // An owned move is not paid for again; its button only catches up.
    if (purchase == Inventory::Purchase::Bought)
        if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(kBought + myMove.name, {}, kOk);
    UpdateButton();
}

// A move without music of its own leaves whatever is playing untouched.
void MoveButton::btn_DoMove() {
    CharacterAnimation::Instance()->PlayListenAnimation(myMove.animationTriggerName, 0);
    if (myMove.danceMusic)
        if (MusicPlayer* player = MusicPlayer::Instance.get()) player->PlayMusic(myMove.danceMusic);
    if (WindowMoves* window = Windows::GetWindow<WindowMoves>()) window->_BackToGameplay_();
}

}  // namespace roomie
