/*
 * Answers console commands about preferences, log lines, the state hash, sounds, vibrations,
 * adverts and screenshots. Each handler fetches its service from the engine when it is called, so
 * nothing is held between commands, and a service the world lacks becomes a state error. Requests
 * that are malformed become argument errors instead. Handlers that change something check their
 * own arguments before acting.
 */
#include "engine/console/ServiceCommands.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <variant>

#include "engine/audio/AudioSystem.h"
#include "engine/console/ConsoleError.h"
#include "engine/core/Log.h"
#include "engine/haptics/HapticSystem.h"
#include "engine/haptics/HeadlessHaptics.h"
#include "engine/platform/Engine.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/platform/StateHash.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonValue.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"

namespace roomie {
namespace {

// Being noreturn lets prefValue end in a call to this without a return statement, and lets callers
// use a pointer straight after its null check.
[[noreturn]] void badArgument(const std::string& sentence) { throw ConsoleError(ConsoleError::kArgument, sentence); }
[[noreturn]] void serviceNotNow(const std::string& sentence) { throw ConsoleError(ConsoleError::kState, sentence); }

// One {"int"|"float"|"string": v} of a `prefs` set.
PrefValue prefValue(const std::string& key, const Json& typed) {
    // Exactly one member is required, which makes begin() below valid and the type unambiguous: {}
    // and {"int": 1, "float": 2} are both refused.
    if (!typed.is_object() || typed.size() != 1)
        badArgument("'" + key + "' must be one of {\"int\": n}, {\"float\": x}, {\"string\": s}");
    const std::string type = typed.begin().key();
    const Json& v = typed.begin().value();
    // Only a JSON integer is taken, so {"int": 3.0} falls through to the error at the end. An
    // integer outside 32 bits, such as 2147483648, gets its own message.
    if (type == "int" && v.is_number_integer()) {
        const auto n = JsonValue::Int32(v);
        if (!n) badArgument("'" + key + "': " + JsonValue::Quoted(v) + " does not fit a 32-bit integer");
        return *n;
    }
    if (type == "float" && JsonValue::Float(v)) return *JsonValue::Float(v);
    if (type == "string" && v.is_string()) return v.get<std::string>();
    // Reached by an unknown type name as well as by a value that does not match its type.
    badArgument("'" + key + "': " + JsonValue::Quoted(typed) + " is not an int, a finite float or a string");
}

}  // namespace

void ServiceCommands::Register(CommandTable& t) {
    t["prefs"] = [this](const ConsoleArgs& a) { return prefs(a); };
    t["log"] = [this](const ConsoleArgs& a) { return log(a); };
    t["hash"] = [this](const ConsoleArgs& a) { return hash(a); };
    t["sounds"] = [this](const ConsoleArgs& a) { return sounds(a); };
    t["vibrations"] = [this](const ConsoleArgs& a) { return vibrations(a); };
    t["ads"] = [this](const ConsoleArgs& a) { return ads(a); };
    t["screenshot"] = [this](const ConsoleArgs& a) { return screenshot(a); };
}

// Writes each value in the typed form that 'set' reads, so an answer can be sent back as a set.
// The last branch takes whatever is neither int nor float to be a string; std::get would throw for
// another kind, so a new kind of PrefValue needs its own branch.
Json ServiceCommands::prefsValues() const {
    Json values = Json::object();
    for (const auto& [key, v] : engine_.prefs().values()) {
        if (const auto* i = std::get_if<std::int32_t>(&v)) values[key] = {{"int", *i}};
        else if (const auto* f = std::get_if<float>(&v)) values[key] = {{"float", FieldCodec<float>::ToJson(*f)}};
        else values[key] = {{"string", std::get<std::string>(v)}};
    }
    return values;
}

// With neither 'clear' nor 'set' it changes no value and just reports them, though the commit
// still runs.
Json ServiceCommands::prefs(const ConsoleArgs& a) {
    const bool clear = a.Flag("clear");
    std::vector<std::pair<std::string, PrefValue>> writes;
    if (a.Has("set")) {
        const Json& set = a.Raw("set");
        if (!set.is_object()) badArgument("'set' must be an object {key: {type: value}}");
        // prefValue throws on the first bad entry, while the entries before it are still only in
        // the local list.
        for (const auto& [key, typed] : set.items()) writes.emplace_back(key, prefValue(key, typed));
    }
    // Everything was checked first, so a bad entry changes nothing.
    PrefsStore& store = engine_.prefs();
    // Clearing comes before the writes, so clear together with a set of one key leaves just that
    // key. The other order would delete what was just written.
    if (clear) store.deleteAll();
    for (const auto& [key, value] : writes) store.setValue(key, value);
    // The console acts between frames, so its writes are committed here rather than at a frame's end.
    store.commit();
    return {{"values", prefsValues()}};
}

Json ServiceCommands::log(const ConsoleArgs&) {
    // Starts as an array so that an empty log answers [] and not null.
    Json lines = Json::array();
    for (const LogLine& l : Log::Drain()) lines.push_back({{"level", Log::LevelName(l.level)}, {"text", l.text}});
    return {{"lines", std::move(lines)}};
}

Json ServiceCommands::hash(const ConsoleArgs&) { return {{"hash", StateHash::Of(engine_.world(), engine_.prefs())}}; }

Json ServiceCommands::sounds(const ConsoleArgs&) {
    AudioSystem* audio = engine_.world().GetSystem<AudioSystem>();
    if (!audio) serviceNotNow("no audio in this world");
    return {{"played", audio->log().Drain()}};
}

Json ServiceCommands::vibrations(const ConsoleArgs& a) {
    HapticSystem* haptics = engine_.world().GetSystem<HapticSystem>();
    if (!haptics) serviceNotNow("no vibration in this world");
    // The optional 'device' swaps the backend before the answer is built, so 'available' and
    // 'backend' describe the new one. Its type is checked ahead of the headless test, so a wrong
    // value is an argument error on a real device too.
    if (a.Has("device")) {
        if (!a.Raw("device").is_boolean()) badArgument("'device' must be true or false");
        // Only a headless run pretends a device; a real one is what the machine has.
        if (!haptics->headless()) serviceNotNow("the vibration device is a real one");
        haptics->SetBackend(std::make_unique<HeadlessHaptics>(a.Raw("device").get<bool>()));
    }
    Json requested = Json::array();
    for (const HapticRequest& r : haptics->Drain())
        requested.push_back({{"what", r.what}, {"strength", FieldCodec<float>::ToJson(r.strength)}, {"ms", r.milliseconds}});
    return {{"available", haptics->available()}, {"backend", haptics->backendName()}, {"requested", std::move(requested)}};
}

Json ServiceCommands::ads(const ConsoleArgs& a) {
    SimulatedAdNetwork* network = engine_.world().GetSystem<SimulatedAdNetwork>();
    // Tells an advert network switched off in the configuration from a world that has none.
    if (!network) serviceNotNow(engine_.config().ads == "off" ? "the advert network is off" : "no advert network in this world");
    // The action is optional; without it the command goes to the network unchanged.
    if (a.Has("action")) {
        const std::string action = a.String("action");
        if (action != "finish" && action != "close" && action != "fail") badArgument("'action' is one of finish, close, fail");
        // Called for its check alone: it throws when 'unit' is missing or not a string, and the
        // value itself reaches the network inside the whole command.
        if (action == "fail") a.String("unit");
    }
    std::string error;
    Json state = network->ConsoleCommand(a.json(), error);
    // A reason given by the network counts as an argument error, and is looked at before the
    // state, which is then not used.
    if (!error.empty()) badArgument(error);
    if (!state.is_object()) serviceNotNow("the advert network gave no state");
    return state;
}

// Where a screenshot goes: a relative path under the data folder, an absolute one as given. A path
// with ".." in it is refused, so neither form can wander somewhere it does not say.
std::string ServiceCommands::screenshotPath(const std::string& asked) const {
    namespace fs = std::filesystem;
    const fs::path p(asked);
    if (asked.empty()) badArgument("'path' is empty");
    // Compares whole path parts, so "shots/../a.png" is refused while a file named "a..b.png"
    // passes. Absolute paths go through this too, as it runs before they are returned.
    for (const auto& part : p)
        if (part == "..") badArgument("'path' may not contain \"..\": " + JsonValue::Quoted(Json(asked)));
    if (p.is_absolute()) return asked;
    const std::string& dataDir = engine_.config().dataDir;
    if (dataDir.empty()) serviceNotNow("there is no data folder for a relative screenshot path; give an absolute one");
    // With the data folder "data", "shots/a.png" becomes "data/shots/a.png", and the next lines
    // create "data/shots".
    const fs::path full = fs::path(dataDir) / p;
    std::error_code ec;
    fs::create_directories(full.parent_path(), ec);  // a failure shows when the file is written
    return full.string();
}

Json ServiceCommands::screenshot(const ConsoleArgs& a) {
    const std::string asked = a.String("path");
    const RenderSystem* render = engine_.world().GetSystem<RenderSystem>();
    // Null both when the world has no render system and when that system has no backend, so one
    // test covers the two.
    RenderBackend* backend = render ? render->backend() : nullptr;
    if (!backend) serviceNotNow(engine_.platform() ? "no renderer in this window" : "headless: nothing is rendered");
    // Resolved after the backend test, because resolving may create folders and a headless run
    // should leave none behind.
    const std::string path = screenshotPath(asked);
    std::string error;
    if (!backend->Screenshot(path, error)) serviceNotNow(error.empty() ? "the screenshot could not be written" : error);
    // Returns the resolved path, which tells a caller who gave a relative one where the picture
    // went.
    return {{"path", path}};
}

}  // namespace roomie
