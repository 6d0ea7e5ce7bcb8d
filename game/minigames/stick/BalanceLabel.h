#pragma once
// Shows the stored coin balance, which coins picked up in the game raise at once. The pill behind
// the label (its parent) widens to the left with the digits, up to kMaxPillWidth, past which the
// digits shrink instead.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Text;

class BalanceLabel : public Behaviour {
    ROOMIE_REFLECT(BalanceLabel)

    static constexpr float kMaxPillWidth = 600;  // canvas units

    Ref<Text> label;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    void fitPill();

    WalletListener coinsListener_;
    float fontSize_ = 0;   // the label's and the pill's sizes in scene data, read at the first fit
    float pillWidth_ = 0;
};

}  // namespace roomie
