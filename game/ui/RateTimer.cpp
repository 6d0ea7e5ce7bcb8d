/*
 * Adds up frame time and, past the threshold, chains two questions through one dialog window. The
 * yes callback of the first opens the second, whose yes callback runs Rate. Rate stores the flag
 * that keeps Update from asking again.
 */
#include "game/ui/RateTimer.h"

#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/core/SaveManager.h"
#include "game/windows/WindowDialog.h"
#include "game/ui/WindowSettings.h"
#include "game/windows/Windows.h"

namespace roomie {

void RateTimer::Reflect(Reflector<RateTimer>& r) {
    ROOMIE_FIELDS(r, secondsToLikeQuestion, timer);
    r.method("OpenRateQuestion", &RateTimer::OpenRateQuestion);
    r.method("Rate", &RateTimer::Rate);
}

void RateTimer::Update() {
    timer += Time::deltaTime();
    if (!(timer > secondsToLikeQuestion) || SaveManager::gameRated()) return;
    // Reset before the dialog lookup, so a missing dialog or a "No" means waiting another full
    // secondsToLikeQuestion, 300 by default, rather than trying again next frame.
    timer = 0;
    WindowDialog* dialog = Windows::GetWindow<WindowDialog>();
    if (!dialog) return;
    // The answer can come after this component is gone, so the callback holds a Ref and checks it
    // instead of capturing a bare this.
    const Ref<RateTimer> self(this);
    dialog->OpenQuestion(
        kLikeQuestion,
        [self] {
            if (RateTimer* t = self.get()) t->OpenRateQuestion();
        },
        [] {}, "Yes!", "No");
}

void RateTimer::OpenRateQuestion() {
    WindowDialog* dialog = Windows::GetWindow<WindowDialog>();
    if (!dialog) return;
    const Ref<RateTimer> self(this);
    dialog->OpenQuestion(
        kRateQuestion,
        [self] {
            if (RateTimer* t = self.get()) t->Rate();
        },
        [] {}, "Yes!", "No");
}

void RateTimer::Rate() {
    SaveManager::gameRated(true);
    if (WindowSettings* settings = Windows::GetWindow<WindowSettings>()) settings->BUTTON_Rate();
    if (WindowDialog* dialog = Windows::GetWindow<WindowDialog>()) dialog->Close();
}

}  // namespace roomie
