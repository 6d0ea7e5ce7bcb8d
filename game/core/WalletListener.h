#pragma once
// A coin label's hold on Wallet::changed. The owner listens while its label should follow the
// balance and stops when it should not; the destructor stops too, so a destroyed owner is never
// called. Listening again replaces the earlier subscription. Main thread only.
#include <functional>

namespace roomie {

class WalletListener {
public:
    WalletListener() = default;
    WalletListener(const WalletListener&) = delete;
    WalletListener& operator=(const WalletListener&) = delete;
    ~WalletListener() { Stop(); }

    // `onChange` runs after every change of the balance until Stop. It must not throw: it runs
    // inside the wallet's own Earn or TrySpend.
    void Listen(std::function<void()> onChange);
    void Stop();
    bool listening() const { return id_ != 0; }

private:
    int id_ = 0;   // the subscription's number in Wallet::changed; 0 for none
};

}  // namespace roomie
