#pragma once
// Shows the stored coin balance, which coins picked up in the game raise at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Text;

class BalanceLabel : public Behaviour {
    ROOMIE_REFLECT(BalanceLabel)

    Ref<Text> label;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    WalletListener coinsListener_;
};

}  // namespace roomie
