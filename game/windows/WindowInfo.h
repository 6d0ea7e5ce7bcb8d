#pragma once
// The game's message box: a message and one button, with an optional action after it closes.
#include <functional>
#include <string>

#include "game/windows/GUIWindow.h"

namespace roomie {

class Text;

class WindowInfo : public GUIWindow {
    ROOMIE_REFLECT(WindowInfo)

    std::function<void()> actionOk;  // set on every opening; kept until the next one
    Ref<Text> infoText;
    Ref<Text> okText;

    void OpenInfo(const std::string& text, std::function<void()> ok = {}, const std::string& textOk = "Ok");
    void btn_OK();
};

}  // namespace roomie
