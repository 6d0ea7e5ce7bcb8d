/*
 * Fills and opens one dialog in two shapes, and runs the action stored for the button that was
 * pressed. Both opening methods write the labels and store the actions before they switch the
 * buttons and call Open. The three button methods, registered by name in Reflect, go through
 * answer, which restores time, closes the dialog and then calls the action. Labels and buttons are
 * reached through handles, and one that yields null is passed over.
 */
#include "game/windows/WindowDialog.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {
namespace {

void setText(const Ref<Text>& label, const std::string& value) {
    if (Text* t = label.get()) t->text = value;
}

void setActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* obj = o.get()) obj->SetActive(active);
}

}  // namespace

void WindowDialog::Reflect(Reflector<WindowDialog>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, yesBtn, noBtn, okBtn, dialogText, yesText, noText, okText);
    r.method("_OK_", &WindowDialog::_OK_);
    r.method("_YES_", &WindowDialog::_YES_);
    r.method("_NO_", &WindowDialog::_NO_);
}

void WindowDialog::showButtons(bool question) {
    setActive(yesBtn, question);
    setActive(noBtn, question);
    setActive(okBtn, !question);
}

void WindowDialog::OpenInfo(const std::string& infoText, std::function<void()> ok, const std::string& textOk) {
    setText(okText, textOk);
    setText(dialogText, infoText);
    actionOk = std::move(ok);
    showButtons(false);
    Open();
}

void WindowDialog::OpenQuestion(const std::string& questionText, std::function<void()> yes, std::function<void()> no,
                                const std::string& textYes, const std::string& textNo, bool timeScaleToZero) {
    if (timeScaleToZero) Time::timeScale(0);
    setText(noText, textNo);
    setText(yesText, textYes);
    setText(dialogText, questionText);
    actionYes = std::move(yes);
    actionNo = std::move(no);
    // Without a given action the NO button still gets a callable one, which logs the warning and
    // closes.
    if (!actionNo)
        actionNo = [this] {
            Log::Warning(kNoActionWarning);
            Close();
        };
    showButtons(true);
    Open();
}

void WindowDialog::answer(std::function<void()> action) {
    // Every answer starts time again, also when the question never stopped it. The action runs
    // from a copy: it may open the dialog again, which replaces the stored one.
    Time::timeScale(1);
    // Closing comes before the action. In the other order a dialog opened again by the action
    // would be closed at once.
    Close();
    if (action) action();
}

void WindowDialog::_OK_() { answer(actionOk); }
void WindowDialog::_YES_() { answer(actionYes); }
void WindowDialog::_NO_() { answer(actionNo); }

}  // namespace roomie
