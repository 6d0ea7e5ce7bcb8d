#pragma once
// Settings: music and sound volumes that apply at once and persist, the vibration switch, the version, the store page,
// the profile page and quitting. The promo-code keypad sits in it and closes it on a code.
#include <string>

#include "game/windows/GUIWindow.h"

namespace roomie {

class Button;
class Image;
class Slider;
class Text;

class WindowSettings : public GUIWindow {
    ROOMIE_REFLECT(WindowSettings)

    static constexpr const char* kLinksFile = "config/links";
    static constexpr const char* kVersionPrefix = "ver. ";

    Ref<Text> versionText;
    Ref<Slider> musicSlider;
    Ref<Slider> soundsSlider;
    Ref<Button> vibrationButton;  // greyed and dead where the device has nothing that shakes
    Ref<Text> vibrationText;
    Ref<Image> vibrationImage;

    void Open() override;
    void Close() override;
    void UpdateSliders();
    void UpdateVolumes();
    void UpdateVibration();
    // Flips the vibration switch (stored at once).
    void BUTTON_Vibration();
    void BUTTON_Rate();
    void BUTTON_OpenOtherGames();
    void _OpenTikTok_();
    void _Quit_();
    // Percent-escapes `url` for a link (UTF-8; a space as %20).
    std::string MyEscapeURL(const std::string& url);

private:
    std::string storeLink();
    static std::string link(const char* key);
};

}  // namespace roomie
