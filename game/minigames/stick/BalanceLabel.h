#pragma once
// Shows the stored coin balance, which coins picked up in the game raise at once.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"

namespace roomie {

class Text;

class BalanceLabel : public Behaviour {
    ROOMIE_REFLECT(BalanceLabel)

    Ref<Text> label;

protected:
    void Update() override;

private:
    int shown = -1;  // the balance on the label; none yet
};

}  // namespace roomie
