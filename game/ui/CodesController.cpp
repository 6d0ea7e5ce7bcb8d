/*
 * Collects keypad digits in codeString and invokes the event of a code found in it. Those events
 * can reach the CODE_ methods registered in Reflect, which add coins, grant an outfit, or wipe the
 * preferences and quit. Each press ends in showEntry, which falls back to the text Start took from
 * the label.
 */
#include "game/ui/CodesController.h"

#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"
#include "game/core/Inventory.h"
#include "game/core/SoundManager.h"
#include "game/room/MainController.h"
#include "game/windows/WindowInfo.h"
#include "game/ui/WindowSettings.h"
#include "game/windows/Windows.h"

namespace roomie {

void CodeInfo::Reflect(Reflector<CodeInfo>& r) { ROOMIE_FIELDS(r, code, event); }

void CodesController::Reflect(Reflector<CodesController>& r) {
    ROOMIE_FIELDS(r, codeString, codeInfos, codeText);
    r.method("btn_InputCode", &CodesController::btn_InputCode);
    r.method("CODE_Add1000Coins", &CodesController::CODE_Add1000Coins);
    r.method("CODE_ClearPrefs", &CodesController::CODE_ClearPrefs);
    r.method("CODE_BuyScarySkin", &CodesController::CODE_BuyScarySkin);
    r.method("CODE_BuyUaSkin", &CodesController::CODE_BuyUaSkin);
}

void CodesController::Start() {
    // The label's own text has to be taken before the first key press, because showEntry
    // overwrites it.
    if (Text* t = codeText.get()) hint_ = t->text;
}

void CodesController::showEntry() {
    if (Text* t = codeText.get()) t->text = codeString.empty() ? hint_ : codeString;
}

void CodesController::btn_InputCode(int codeNumber) {
    codeString += std::to_string(codeNumber);
    SoundManager::PlaySound(kClickSound);
    for (const CodeInfo& info : codeInfos) {
        // An empty code would be found at position 0 of every entry, so it is skipped. With the
        // code "42", the entry "1742" matches at position 2.
        if (info.code.empty() || codeString.find(info.code) == std::string::npos) continue;
        info.event.Invoke();
        SoundManager::PlaySound(kCodeSound);
        // Clearing also ends the matching, since no non-empty code can be found in an empty entry.
        // When two codes match on the same digit, the earlier one in codeInfos wins.
        codeString.clear();
        if (WindowSettings* settings = Windows::GetWindow<WindowSettings>()) settings->Close();
    }
    // After the matching, so the 21st digit can still complete a code.
    if (codeString.size() > kMaxEntryLength) codeString.clear();
    showEntry();
}

void CodesController::CODE_Add1000Coins() { MainController::Instance()->AddCoins(kCodeCoins); }

void CodesController::CODE_ClearPrefs() {
    if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(kPrefsCleared, {}, "Ok");
    Prefs::DeleteAll();
    Application::Quit();
}

void CodesController::openProduct(const std::string& productId, const std::string& message) {
    Inventory::Grant(productId);
    if (WindowInfo* info = Windows::GetWindow<WindowInfo>()) info->OpenInfo(message, {}, "Ok");
}

void CodesController::CODE_BuyScarySkin() { openProduct("outfit.scary", "Product opened: Scary outfit"); }

void CodesController::CODE_BuyUaSkin() { openProduct("outfit.ua", "Product opened: Ua outfit"); }

}  // namespace roomie
