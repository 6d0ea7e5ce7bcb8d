#include "engine/haptics/WebHaptics.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A phone's browser has navigator.vibrate; a desktop one mostly not, and some refuse it silently.
EM_JS(int, roomie_js_can_vibrate, (), { return typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function' ? 1 : 0; });
EM_JS(void, roomie_js_vibrate, (int ms), { try { navigator.vibrate(ms); } catch (e) {} });
#endif

namespace roomie {

WebHaptics::WebHaptics() {
#ifdef __EMSCRIPTEN__
    present_ = roomie_js_can_vibrate() != 0;
#endif
}

// The browser has no strength: a weaker pulse is a shorter one.
void WebHaptics::Rumble(float strength, int milliseconds) {
#ifdef __EMSCRIPTEN__
    if (present_) roomie_js_vibrate(static_cast<int>(milliseconds * (0.5f + 0.5f * strength)));
#else
    (void)strength;
    (void)milliseconds;
#endif
}

}  // namespace roomie
