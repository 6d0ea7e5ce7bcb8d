#pragma once
// What makes a device shake: SDL's haptics natively, navigator.vibrate in the browser, or a
// headless one that only records. Main thread only.
namespace roomie {

class HapticBackend {
public:
    virtual ~HapticBackend() = default;
    virtual const char* name() const = 0;
    // False when the device has nothing that shakes: the game hides its switch then.
    virtual bool available() const = 0;
    // One short pulse; `strength` 0..1, `milliseconds` > 0.
    virtual void Rumble(float strength, int milliseconds) = 0;
};

}  // namespace roomie
