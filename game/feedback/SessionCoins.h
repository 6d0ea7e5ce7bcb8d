#pragma once
// The target-punch game's running tally: the coins won since the game opened, counted from the
// wallet's changes (it adds what was earned, never what was spent), and the best tally kept under
// a key of its own for the games list.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/core/WalletListener.h"

namespace roomie {

class Text;

class SessionCoins : public Behaviour {
    ROOMIE_REFLECT(SessionCoins)

    static constexpr const char* kBestKey = "punchBestCoins";
    static constexpr const char* kPrefix = "Won ";

    Ref<Text> label;
    int won = 0;   // coins since the game opened (read-only outside)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();

    WalletListener coinsListener_;
    int lastBalance_ = 0;
};

}  // namespace roomie
