#pragma once
// Touches, the primary pointer and keys as the game reads them in a frame. Positions are pixels with
// the origin at the bottom-left. As on a phone, touch 0 also moves and presses the primary pointer.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace roomie {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};       // pixels
    Vector2 deltaPosition{0, 0};  // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

struct InputEvent {
    enum class Kind { Touch, PointerDown, PointerUp, PointerMove, KeyDown, KeyUp };
    Kind kind = Kind::Touch;
    int id = 0;                      // touch id
    TouchPhase phase = TouchPhase::Began;
    Vector2 position{0, 0};          // pixels
    std::string key;                 // "space", "escape", "a"...
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vector2 mousePosition();
    // Only button 0, the primary pointer, exists.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKey(const std::string& key);
    static bool GetKeyDown(const std::string& key);
    static bool GetKeyUp(const std::string& key);
};

}  // namespace roomie
