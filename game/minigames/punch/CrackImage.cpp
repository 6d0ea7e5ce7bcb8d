/*
 * Runs the crack as one coroutine, with a busy flag and a start time that let a caller choose
 * between several cracks.
 */
#include "game/minigames/punch/CrackImage.h"

#include "engine/core/Time.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

void CrackImage::Reflect(Reflector<CrackImage>& r) {
    ROOMIE_FIELDS(r, myImage, isBusy);
    r.method("Enable", &CrackImage::Enable);
}

void CrackImage::Awake() { myImage = GetComponent<Image>(); }

void CrackImage::Enable() {
    // The earlier run must stop, or it would clear isBusy in the middle of the new one.
    StopAllCoroutines();
    fade_.Kill();
    enabledAt_ = Time::time();
    StartCoroutine(IEnable());
}

Task CrackImage::IEnable() {
    isBusy = true;
    Image* image = myImage.get();
    if (image) image->color = Color(1, 1, 1, 1);
    co_await WaitSeconds(kShowSeconds);
    // Fetched again because the image may have gone during the wait.
    if ((image = myImage.get())) fade_ = Tween::Color(myImage, image->color, Color(1, 1, 1, 0), kFadeSeconds);
    co_await WaitSeconds(kFadeSeconds);
    isBusy = false;
}

}  // namespace roomie
