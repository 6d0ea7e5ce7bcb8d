/*
 * Turns console commands into queued input events and engine steps. Touch, pointer and key
 * commands leave one event with the engine's input and answer an empty object, so a script can
 * queue several before a step. Tap, swipe and tapObject step a frame after each event they queue,
 * so the phases of a gesture fall in separate frames. Stepping goes through one shared loop that
 * ends early once the game asks to quit. Commands that step answer with the frame state read
 * afterwards, and a command that cannot be carried out throws a ConsoleError.
 */
#include "engine/console/FrameCommands.h"

#include <algorithm>
#include <cmath>

#include "engine/console/ConsoleError.h"
#include "engine/input/InputEventJson.h"
#include "engine/console/TargetResolver.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UISystem.h"

namespace roomie {
namespace {

constexpr double kTimeDecimals = 1e6;  // answers show times to the microsecond

// Scales, rounds and scales back: 0.0166667 becomes 16666.7, then 16667, then 0.016667.
double rounded(double seconds) { return std::round(seconds * kTimeDecimals) / kTimeDecimals; }

[[noreturn]] void frameNotNow(const std::string& sentence) { throw ConsoleError(ConsoleError::kState, sentence); }

}  // namespace

// The handlers capture this object's address, so the table must not be used after this object is
// gone.
void FrameCommands::Register(CommandTable& t) {
    t["step"] = [this](const ConsoleArgs& a) { return step(a); };
    t["touch"] = [this](const ConsoleArgs& a) { return touch(a); };
    t["tap"] = [this](const ConsoleArgs& a) { return tap(a); };
    t["swipe"] = [this](const ConsoleArgs& a) { return swipe(a); };
    t["pointer"] = [this](const ConsoleArgs& a) { return pointer(a); };
    t["key"] = [this](const ConsoleArgs& a) { return key(a); };
    t["tapObject"] = [this](const ConsoleArgs& a) { return tapObject(a); };
    t["screenPoint"] = [this](const ConsoleArgs& a) { return screenPoint(a); };
    t["scene"] = [this](const ConsoleArgs& a) { return scene(a); };
    t["load"] = [this](const ConsoleArgs& a) { return load(a); };
}

Json FrameCommands::frameState() {
    const TimeState& t = engine_.world().time();
    return {{"frame", t.frameCount},
            {"time", rounded(t.time)},
            {"unscaledTime", rounded(t.unscaledTime)},
            {"scene", engine_.world().activeSceneName()}};
}

void FrameCommands::advance(long long frames) {
    // The quit test comes before each step, so a quit during one frame stops the rest, and a count
    // of 0 steps nothing.
    for (long long i = 0; i < frames && !engine_.world().quitRequested(); ++i) engine_.Step(engine_.frameTime());
}

Json FrameCommands::step(const ConsoleArgs& a) {
    if (a.Has("frames") && a.Has("seconds")) throw ConsoleError(ConsoleError::kArgument, "give 'frames' or 'seconds', not both");
    long long frames = 1;
    if (a.Has("frames")) frames = a.Integer("frames", 0, kMaxStepFrames);
    if (a.Has("seconds")) {
        // The frame limit expressed in seconds, so both ways of asking share one cap.
        const double most = static_cast<double>(kMaxStepFrames) * engine_.frameTime();
        // Rounds up to whole frames after taking off a small slack. With a frame time of 0.0166666
        // s, 0.5 s is 30.00012 frames: a plain ceil would give 31, while 29.99912 gives 30. Zero
        // seconds gives no frame.
        frames = static_cast<long long>(std::ceil(a.Number("seconds", 0, most) / engine_.frameTime() - kFrameSlack));
        if (frames < 0) frames = 0;
    }
    advance(frames);
    return frameState();
}

void FrameCommands::queueTouch(TouchPhase phase, Vector2 at) {
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    // Gestures made here use finger 0, the same id a touch command gets with finger 0, so a held
    // touch 0 and a tap would share it.
    e.id = 0;
    e.phase = phase;
    e.position = at;
    engine_.input().Queue(e);
}

Json FrameCommands::touch(const ConsoleArgs& a) {
    const auto phase = InputEventJson::PhaseFromName(a.String("phase"));
    // The phase is checked before the event is built, so a wrong name queues nothing.
    if (!phase)
        throw ConsoleError(ConsoleError::kArgument, "'phase' is one of began, moved, stationary, ended, canceled");
    InputEvent e;
    e.kind = InputEvent::Kind::Touch;
    // "finger" names the touch; old scripts named it with "id", which otherwise is the command's own.
    e.id = static_cast<int>(a.Integer(a.Has("finger") ? "finger" : "id", 0, kMaxTouchId));
    e.phase = *phase;
    e.position = a.XY();
    engine_.input().Queue(e);
    return Json::object();
}

// Costs two frames, one with the press and one with the release. If the game quits in the first,
// the second advance does nothing and the release stays queued.
void FrameCommands::tapAt(Vector2 at) {
    queueTouch(TouchPhase::Began, at);
    advance(1);
    queueTouch(TouchPhase::Ended, at);
    advance(1);
}

Json FrameCommands::tap(const ConsoleArgs& a) {
    tapAt(a.XY());
    return frameState();
}

Json FrameCommands::swipe(const ConsoleArgs& a) {
    const Vector2 from = a.Point("from");
    const Vector2 to = a.Point("to");
    const double most = static_cast<double>(kMaxStepFrames) * engine_.frameTime();
    const double seconds = a.Has("seconds") ? a.Number("seconds", 0, most) : 0.0;
    // At least one move is made, so a swipe without seconds jumps to its end in a single move.
    // With 0.02 s frames, 0.1 s gives 5 moves, and the press and release bring the swipe to 7
    // frames.
    const long long moves = std::max(1LL, static_cast<long long>(std::ceil(seconds / engine_.frameTime() - kFrameSlack)));
    queueTouch(TouchPhase::Began, from);
    advance(1);
    for (long long i = 1; i <= moves; ++i) {
        // Each point is worked out from the start instead of added to the last one, so rounding
        // does not build up. From x 100 to x 200 in 4 moves the touch visits 125, 150, 175 and
        // 200.
        queueTouch(TouchPhase::Moved, from + (to - from) * static_cast<float>(static_cast<double>(i) / moves));
        advance(1);
    }
    queueTouch(TouchPhase::Ended, to);
    advance(1);
    return frameState();
}

Json FrameCommands::pointer(const ConsoleArgs& a) {
    const std::string action = a.String("action");
    InputEvent e;
    if (action == "down") e.kind = InputEvent::Kind::PointerDown;
    else if (action == "up") e.kind = InputEvent::Kind::PointerUp;
    else if (action == "move") e.kind = InputEvent::Kind::PointerMove;
    else throw ConsoleError(ConsoleError::kArgument, "'action' is one of down, up, move");
    e.position = a.XY();
    engine_.input().Queue(e);
    return Json::object();
}

Json FrameCommands::key(const ConsoleArgs& a) {
    const std::string action = a.String("action");
    InputEvent e;
    if (action == "down") e.kind = InputEvent::Kind::KeyDown;
    else if (action == "up") e.kind = InputEvent::Kind::KeyUp;
    else throw ConsoleError(ConsoleError::kArgument, "'action' is one of down, up");
    e.key = a.String("key");
    if (e.key.empty()) throw ConsoleError(ConsoleError::kArgument, "'key' is empty");
    engine_.input().Queue(e);
    return Json::object();
}

// Finds the pixel that stands for a target: the UI's own point when there is one, otherwise the
// object's world position projected through the main camera. A target without an object is a
// target error; a failed projection is a state error.
Vector2 FrameCommands::pointOf(const ConsoleTarget& target) const {
    if (!target.object) throw ConsoleError(ConsoleError::kTarget, "'" + target.label + "' has no place on the screen");
    if (engine_.world().GetSystem<UISystem>())
        if (auto p = UISystem::ScreenPointOf(*target.object)) return *p;
    const Camera* camera = Camera::main();
    if (!camera) frameNotNow("no enabled camera sees the scene");
    const Vector3 p = camera->WorldToScreenPoint(target.object->transform().position());
    // Written as a negated comparison so that a NaN depth is refused too; p.z <= 0 would let it
    // through.
    if (!(p.z > 0)) frameNotNow("'" + target.label + "' is behind the main camera");
    // A NaN coordinate would pass tapObject's bounds test, since comparisons with NaN are false,
    // and the tap would be queued there.
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) frameNotNow("'" + target.label + "' has no point on the screen");
    return {p.x, p.y};
}

Json FrameCommands::screenPoint(const ConsoleArgs& a) {
    const Vector2 p = pointOf(TargetResolver::Resolve(a.String("target")));
    const ScreenState& s = engine_.world().screen();
    // The edges count as on screen, so x equal to the width passes, as it does in tapObject. A
    // point outside is reported here, not refused.
    const bool onScreen = p.x >= 0 && p.y >= 0 && p.x <= s.width && p.y <= s.height;
    return {{"x", p.x}, {"y", p.y}, {"onScreen", onScreen}};
}

Json FrameCommands::tapObject(const ConsoleArgs& a) {
    const ConsoleTarget target = TargetResolver::Resolve(a.String("target"));
    // Taken once before the tap, because the tap steps frames in which the object may move. The
    // answer therefore gives the point that was tapped.
    const Vector2 p = pointOf(target);
    const ScreenState& s = engine_.world().screen();
    if (p.x < 0 || p.y < 0 || p.x > s.width || p.y > s.height)
        frameNotNow("'" + target.label + "' is off the screen, at " + Json({p.x, p.y}).dump());
    tapAt(p);
    Json answer = frameState();
    answer["x"] = p.x;
    answer["y"] = p.y;
    return answer;
}

Json FrameCommands::scene(const ConsoleArgs&) {
    return {{"name", engine_.world().activeSceneName()}, {"loading", engine_.world().loading()}};
}

Json FrameCommands::load(const ConsoleArgs& a) {
    const std::string name = a.String("scene");
    if (name.empty()) throw ConsoleError(ConsoleError::kArgument, "'scene' is empty");
    World& world = engine_.world();
    // Read before the request, so a later change in the count shows that a load was attempted.
    const long long before = engine_.sceneLoadAttempts();
    world.LoadScene(name);
    int frames = 0;
    // Steps at least one frame, then goes on while the load is running or has not been attempted.
    // Testing loading() alone could end the wait before the load began. The frame cap and a quit
    // also end it.
    do {
        advance(1);
        ++frames;
    } while ((world.loading() || engine_.sceneLoadAttempts() == before) && frames < kMaxLoadFrames &&
             !world.quitRequested());
    // Tested before the error text, which may still belong to an earlier load while the count has
    // not moved. A quit before the attempt ends here as well.
    if (engine_.sceneLoadAttempts() == before) frameNotNow("the load of '" + name + "' did not start");
    if (!engine_.lastSceneError().empty()) throw ConsoleError(ConsoleError::kArgument, engine_.lastSceneError());
    if (world.loading()) frameNotNow("'" + name + "' is still loading after " + std::to_string(frames) + " frames");
    // The switch woke the new scene at the end of that frame; its Start hooks run in the next.
    advance(1);
    return frameState();
}

}  // namespace roomie
