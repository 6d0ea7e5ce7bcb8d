#include "game/feedback/SessionCoins.h"

#include <string>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/Wallet.h"

namespace roomie {

void SessionCoins::Reflect(Reflector<SessionCoins>& r) { ROOMIE_FIELDS(r, label, won); }

void SessionCoins::OnEnable() {
    lastBalance_ = Wallet::balance();
    Show();
    const Ref<SessionCoins> self(this);
    subscription_ = Wallet::changed().Add([self] {
        SessionCoins* me = self.get();
        if (!me) return;
        const int now = Wallet::balance();
        if (now > me->lastBalance_) me->won += now - me->lastBalance_;
        me->lastBalance_ = now;
        if (me->won > SaveManager::GetInt(kBestKey)) SaveManager::SetInt(kBestKey, me->won);
        me->Show();
    });
}

void SessionCoins::OnDisable() {
    Wallet::changed().Remove(subscription_);
    subscription_ = 0;
}

void SessionCoins::Show() {
    if (Text* t = label.get()) t->text = kPrefix + std::to_string(won);
}

}  // namespace roomie
