#pragma once
// A message with one OK button, or a question with YES and NO, each with an optional action. A
// question may stop game time while it is asked; every answer starts it again.
#include <functional>
#include <string>

#include "game/windows/GUIWindow.h"

namespace roomie {

class SceneObject;
class Text;

class WindowDialog : public GUIWindow {
    ROOMIE_REFLECT(WindowDialog)

    static constexpr const char* kNoActionWarning = "Close";

    // Owned until the next opening replaces them; never cleared after use.
    std::function<void()> actionYes;
    std::function<void()> actionNo;
    std::function<void()> actionOk;
    Ref<SceneObject> yesBtn;
    Ref<SceneObject> noBtn;
    Ref<SceneObject> okBtn;
    Ref<Text> dialogText;
    Ref<Text> yesText;
    Ref<Text> noText;
    Ref<Text> okText;

    void OpenInfo(const std::string& infoText, std::function<void()> ok = {}, const std::string& textOk = "Ok");
    void OpenQuestion(const std::string& questionText, std::function<void()> yes, std::function<void()> no = {},
                      const std::string& textYes = "Yes!", const std::string& textNo = "No",
                      bool timeScaleToZero = false);
    void _OK_();
    void _YES_();
    void _NO_();

private:
    void answer(std::function<void()> action);
    void showButtons(bool question);
};

}  // namespace roomie
