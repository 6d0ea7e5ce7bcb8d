/*
 * Moves settings between the saved values and the panel's controls, and opens outside links. Open
 * fills the widgets from SaveManager, Vibration and the application version; UpdateVolumes carries
 * slider values the other way and then tells the music to follow. Links are read from a JSON
 * config file, and the store link adds the escaped application identifier. A link that cannot be
 * read comes back as an empty string, which the callers take as nothing to open.
 */
#include "game/ui/WindowSettings.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/AssetFile.h"
#include "engine/data/Assets.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/Services.h"
#include "game/core/SoundManager.h"
#include "game/core/Vibration.h"
#include "game/modes/ModeDance.h"

namespace roomie {
namespace {

// Takes an unsigned char so that UTF-8 bytes above 127 compare as 128 to 255, match no range and
// get escaped.
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '*';
}

// The switch's face: the windows' green when on, their grey when off.
const Color kSwitchOn(0x3D / 255.0f, 0xBE / 255.0f, 0x6B / 255.0f, 1);
// Channels are eight-bit values scaled to the range 0 to 1: 0x9A is 154, and 154 / 255 is about
// 0.60.
const Color kSwitchOff(0x9A / 255.0f, 0xA3 / 255.0f, 0xB5 / 255.0f, 1);

}  // namespace

void WindowSettings::Reflect(Reflector<WindowSettings>& r) {
    r.base<GUIWindow>();
    ROOMIE_FIELDS(r, versionText, musicSlider, soundsSlider, vibrationButton, vibrationText, vibrationImage);
    r.method("UpdateSliders", &WindowSettings::UpdateSliders);
    r.method("UpdateVolumes", &WindowSettings::UpdateVolumes);
    r.method("UpdateVibration", &WindowSettings::UpdateVibration);
    r.method("BUTTON_Vibration", &WindowSettings::BUTTON_Vibration);
    r.method("BUTTON_Rate", &WindowSettings::BUTTON_Rate);
    r.method("BUTTON_OpenOtherGames", &WindowSettings::BUTTON_OpenOtherGames);
    r.method("_OpenTikTok_", &WindowSettings::_OpenTikTok_);
    r.method("_Quit_", &WindowSettings::_Quit_);
    r.method("MyEscapeURL", &WindowSettings::MyEscapeURL);
}

void WindowSettings::Open() {
    GUIWindow::Open();
    UpdateSliders();
    UpdateVibration();
    if (Text* t = versionText.get()) t->text = kVersionPrefix + Application::version();
}

void WindowSettings::Close() { GUIWindow::Close(); }

void WindowSettings::UpdateSliders() {
    // Without notifying: the first slider's notice would store the second's stale value.
    if (Slider* m = musicSlider.get()) m->SetValueWithoutNotify(SaveManager::musicVolume());
    if (Slider* s = soundsSlider.get()) s->SetValueWithoutNotify(SaveManager::soundsVolume());
}

// Saves both sliders whichever one moved, so both must already hold the saved values.
// UpdateSliders sees to that when the window opens.
void WindowSettings::UpdateVolumes() {
    if (Slider* s = soundsSlider.get()) SaveManager::soundsVolume(s->value);
    if (Slider* m = musicSlider.get()) SaveManager::musicVolume(m->value);
    // The dance music follows the setting too, whichever mode is open.
    if (const Ref<ModeDance> dance = Service<ModeDance>::IfLive()) dance->UpdateMusicVolume();
    // No volume is passed along, so the new one has to be stored before this call.
    SoundManager::Instance()->UpdateMusicVolume();
}

void WindowSettings::UpdateVibration() {
    // Without a device the switch stays in its place, greyed and dead, so the panel keeps its shape.
    const bool there = Vibration::available();
    // Without a device this is false whatever the stored setting says, which gives the grey face
    // next to the text "None".
    const bool on = there && Vibration::on();
    if (Button* b = vibrationButton.get()) b->interactable = there;
    if (Text* t = vibrationText.get()) t->text = !there ? "None" : on ? "On" : "Off";
    if (Image* i = vibrationImage.get()) i->color = on ? kSwitchOn : kSwitchOff;
}

void WindowSettings::BUTTON_Vibration() {
    // The greyed button does not cover every route: the method can also be called by its
    // registered name.
    if (!Vibration::available()) return;
    Vibration::on(!Vibration::on());
    UpdateVibration();
}

std::string WindowSettings::link(const char* key) {
    const auto file = Assets::Resolve(kLinksFile, {".json"});
    Json links;
    std::string error;
    // The order of the tests matters, as each relies on those before it. The file is read only
    // once its path is resolved, and the key is looked at only once the document is known to be an
    // object that contains it.
    if (file.empty() || !AssetFile::ReadJson(file, links, error) || !links.is_object() || !links.contains(key) ||
        !links[key].is_string()) {
        Log::Error(std::string("links: no '") + key + "' in " + kLinksFile + ".json " + error);
        return {};
    }
    return links[key].get<std::string>();
}

std::string WindowSettings::storeLink() {
    const std::string page = link("storePage");
    // The configured page must not carry a query of its own, since "?id=" is appended as the start
    // of one. An identifier such as "com.example.app" goes in unchanged, because letters and dots
    // are kept.
    return page.empty() ? page : page + "?id=" + MyEscapeURL(Application::identifier());
}

void WindowSettings::BUTTON_Rate() {
    const std::string url = storeLink();
    if (!url.empty()) Application::OpenURL(url);
}

void WindowSettings::BUTTON_OpenOtherGames() { BUTTON_Rate(); }

void WindowSettings::_OpenTikTok_() {
    const std::string url = link("profilePage");
    if (!url.empty()) Application::OpenURL(url);
    SaveManager::tikTikOpened(true);
}

void WindowSettings::_Quit_() { Application::Quit(); }

// Works in two passes. "a b+c" first becomes "a+b%2Bc" and then "a%20b%2Bc".
std::string WindowSettings::MyEscapeURL(const std::string& url) {
    std::string out;
    for (unsigned char c : url) {
        if (keptAsIs(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            // Room for the percent sign, two hex digits and the terminator. The unsigned byte
            // never needs more than two digits: "é" in UTF-8 is C3 A9 and becomes "%C3%A9".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    // Form escaping writes a space as '+'; a link wants %20.
    std::string spaced;
    // A '+' found here can only stand for a space, because a '+' in the input has already become
    // "%2B".
    for (char c : out) spaced += c == '+' ? std::string("%20") : std::string(1, c);
    return spaced;
}

}  // namespace roomie
