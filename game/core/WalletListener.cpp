/*
 * Holds at most one subscription to the wallet's change event, tracked by `id_`, and clears it
 * before taking another.
 */
#include "game/core/WalletListener.h"

#include <utility>

#include "game/core/Wallet.h"

namespace roomie {

void WalletListener::Listen(std::function<void()> onChange) {
    Stop();
    id_ = Wallet::changed().Add(std::move(onChange));
}

void WalletListener::Stop() {
    if (id_ == 0) return;
    Wallet::changed().Remove(id_);
    id_ = 0;
}

}  // namespace roomie
