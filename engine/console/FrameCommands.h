#pragma once
// Console commands that feed input and advance frames: step, touch, tap, swipe, pointer, key,
// tapObject, screenPoint, scene, load. Input events queue for the next frame; only step, tap,
// swipe, tapObject and load advance frames, each of the engine's frame time.
#include "engine/console/ConsoleArgs.h"
#include "engine/input/Input.h"

namespace roomie {

class Engine;
struct ConsoleTarget;

class FrameCommands {
public:
    static constexpr long long kMaxStepFrames = 216000;  // frames, an hour at 60 per second
    static constexpr int kMaxLoadFrames = 600;           // frames a scene load may take
    static constexpr int kMaxTouchId = 99;
    static constexpr double kFrameSlack = 1e-3;          // of a frame: 0.5 s is 30 frames of 0.0166667 s

    explicit FrameCommands(Engine& engine) : engine_(engine) {}
    void Register(CommandTable& table);

private:
    Json step(const ConsoleArgs& a);
    Json touch(const ConsoleArgs& a);
    Json tap(const ConsoleArgs& a);
    Json swipe(const ConsoleArgs& a);
    Json pointer(const ConsoleArgs& a);
    Json key(const ConsoleArgs& a);
    Json tapObject(const ConsoleArgs& a);
    Json screenPoint(const ConsoleArgs& a);
    Json scene(const ConsoleArgs& a);
    Json load(const ConsoleArgs& a);

    // Frames advance while the game has not asked to quit.
    void advance(long long frames);
    void queueTouch(TouchPhase phase, Vector2 at);
    void tapAt(Vector2 at);
    Vector2 pointOf(const ConsoleTarget& target) const;
    Json frameState();

    Engine& engine_;
};

}  // namespace roomie
