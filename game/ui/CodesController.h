#pragma once
// The promo-code keypad: digits typed in a row are matched against the scene's codes anywhere in
// the entry, so wrong digits before a code do not matter; a recognised code runs its calls, chimes
// and closes the settings window. The entry forgets itself past 20 digits.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/reflect/Reflector.h"
#include "game/ui/CodeInfo.h"

namespace roomie {

class Text;

class CodesController : public Behaviour {
    ROOMIE_REFLECT(CodesController)

    static constexpr std::size_t kMaxEntryLength = 20;   // digits kept before the entry starts over
    static constexpr int kCodeCoins = 1000;
    static constexpr const char* kClickSound = "Sounds/click";
    static constexpr const char* kCodeSound = "Sounds/productBought";
    static constexpr const char* kPrefsCleared = "Progress cleared. The game closes now; start it again to play anew.";

    std::string codeString;
    std::vector<CodeInfo> codeInfos;
    Ref<Text> codeText;   // shows the digits typed so far; its own text while there are none

    void btn_InputCode(int codeNumber);
    void CODE_Add1000Coins();
    void CODE_ClearPrefs();
    void CODE_BuyScarySkin();
    void CODE_BuyUaSkin();

protected:
    void Start() override;

private:
    void showEntry();
    static void openProduct(const std::string& productId, const std::string& message);

    std::string hint_;   // codeText's own text, shown while nothing is typed
};

}  // namespace roomie
