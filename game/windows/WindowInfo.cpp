#include "game/windows/WindowInfo.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {

void WindowInfo::Reflect(Reflector<WindowInfo>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, infoText, okText);
    r.method("btn_OK", &WindowInfo::btn_OK);
}

void WindowInfo::OpenInfo(const std::string& text, std::function<void()> ok, const std::string& textOk) {
    if (Text* caption = okText.get()) caption->text = textOk;
    if (Text* message = infoText.get()) message->text = text;
    actionOk = std::move(ok);
    Open();
}

void WindowInfo::btn_OK() {
    Close();
    // From a copy: the action may open this window again, which replaces the stored one.
    if (auto action = actionOk) action();
}

}  // namespace roomie
