#pragma once
// One dance move in the moves window: its name, its price, and either a buy or a perform button,
// by whether the move is owned.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/modes/Move.h"

namespace roomie {

class Text;

class MoveButton : public Behaviour {
    ROOMIE_REFLECT(MoveButton)

    static constexpr const char* kNoCoins = "Have No coins";
    static constexpr const char* kBought = "Bought: ";
    static constexpr const char* kOk = "Ok";

    Move myMove;  // set by Init, from the window's list
    Ref<Text> textPrice;
    Ref<Text> textName1;
    Ref<Text> textName2;
    Ref<SceneObject> buttonBuy;
    Ref<SceneObject> buttonDo;

    void Init(const Move& move);
    void btn_Buy();
    void btn_DoMove();

private:
    void UpdateButton();
};

}  // namespace roomie
