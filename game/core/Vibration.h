#pragma once
// The game's vibration: a short pulse for a punch, a blast and a purchase, when the device can
// shake and the player left the settings switch on (stored as `vibrationOn`, on until turned off).
namespace roomie {

enum class Buzz { Punch, Blast, Purchase };

class Vibration {
public:
    Vibration() = delete;

    static constexpr const char* kKey = "vibrationOn";

    // The device has something that shakes; without it the switch is not shown.
    static bool available();
    static bool on();
    static void on(bool value);
    // True when a pulse was asked of the device.
    static bool Play(Buzz what);
};

}  // namespace roomie
