/*
 * Turns the argument list into a CommandLineOptions, or into one sentence saying what is wrong
 * with it. Parse works on a local copy: it sends each argument to takeValue or takeSwitch, then
 * lets check apply the rules that involve several flags and fill in the computed defaults. The
 * caller's options are written only on success, so a failed parse leaves them as they were.
 * Failures travel as a false return with the sentence already stored in the error string.
 */
#include "app/CommandLine.h"

#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>

namespace roomie {
namespace {

constexpr std::size_t kWavHeaderBytes = 12;  // "RIFF", size, "WAVE"

// Parse looks here to decide whether a flag consumes a value. Each entry needs its own branch in
// takeValue, because a flag that matches none there is accepted and its value dropped. A value
// flag left out of this set reaches takeSwitch and is reported as unknown.
const std::set<std::string> kValueFlags = {"--scene",      "--data-dir", "--screen", "--safe-area", "--seed",
                                           "--frame-time", "--mic",      "--ads",    "--record",    "--replay"};

// Accepts digits only and needs the whole text to be consumed: "12x" stops at the x and fails, and
// a number too large for N comes back as an error code. Signs are refused up front, so callers
// never see a negative number.
template <class N>
bool whole(const std::string& text, N& out) {
    if (text.empty() || text[0] == '+' || text[0] == '-') return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "a<sep>b<sep>..." into exactly `count` whole numbers.
bool wholeList(const std::string& text, char sep, std::size_t count, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(sep, start);
        int v = 0;
        // An empty piece fails in whole, so "1080x" and "1,,2" are refused. For "1080x2340" the
        // separator is at 4: the first pass stores 1080, the second starts at 5, finds no
        // separator and stores 2340.
        if (!whole(text.substr(start, at == std::string::npos ? std::string::npos : at - start), v)) return false;
        out.push_back(v);
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return out.size() == count;
}

// Looks at the two tags and skips the size in bytes 4 to 7. A missing file and one shorter than
// the header both fail the read, so they give the same answer as a wrong tag.
bool isWav(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    char head[kWavHeaderBytes] = {};
    if (!in.read(head, sizeof head)) return false;
    return std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE";
}

// The process id goes into the upper half, so two processes that read the same clock value still
// get different seeds.
std::uint64_t clockSeed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) ^
           (static_cast<std::uint64_t>(getpid()) << 32);
}

// The constant false lets callers store the sentence and leave in one return statement.
bool fail(std::string& error, const std::string& sentence) {
    error = sentence;
    return false;
}

}  // namespace

std::string CommandLine::DefaultDataDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/roomie";  // the XDG rules ignore relative paths
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset. The password database comes next, and if it has no entry for
    // the user the path starts at the current directory.
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : ".";
    }
    return std::string(home) + "/.local/share/roomie";
}

// The data directory is worked out at call time and follows the environment. The other defaults
// are plain text, so changing one in the code means changing it here too.
std::string CommandLine::Usage() {
    return "usage: roomie [flags]\n"
           "  --scene NAME          the first scene (default MainScene)\n"
           "  --data-dir DIR        stored preferences and exports (default " + DefaultDataDir() + ")\n"
           "  --headless            no window, no audio device, no GPU\n"
           "  --screen WxH          screen size in pixels (default 1080x2340 headless, else the window's)\n"
           "  --safe-area X,Y,W,H   the screen's safe area in pixels (default the whole screen)\n"
           "  --seed N              seed of the shared random generator (default from the clock)\n"
           "  --console             JSON commands on standard input, one answer a line on standard output\n"
           "  --frame-time S        seconds per frame when frames advance on commands (default 0.0166667)\n"
           "  --mic FILE.wav        a microphone fed from a WAV file\n"
           "  --no-mic              no microphone at all\n"
           "  --ads simulated|off   the advert network (default simulated)\n"
           "  --record FILE         record the seed, screen and every input event\n"
           "  --replay FILE         play a recording back headless and print the state hash last\n"
           "  --replay-trace        with --replay, print the state hash every 60 frames too\n"
           "  --help, --version\n";
}

// Writes no error for an unknown flag; Parse builds that sentence, since it still holds the
// argument as typed.
bool CommandLine::takeSwitch(const std::string& flag, CommandLineOptions& o) {
    if (flag == "--headless") o.engine.headless = true;
    else if (flag == "--console") o.console = true;
    else if (flag == "--no-mic") o.engine.noMic = true;
    else if (flag == "--replay-trace") o.replayTrace = true;
    else if (flag == "--help") o.help = true;
    else if (flag == "--version") o.version = true;
    else return false;
    return true;
}

bool CommandLine::takeValue(const std::string& flag, const std::string& v, CommandLineOptions& o, std::string& error) {
    EngineConfig& e = o.engine;
    std::vector<int> n;
    // Catches "--record=" and an empty argument alike. check relies on this: an empty record,
    // replay or micFile there means the flag was not given.
    if (v.empty()) return fail(error, flag + " needs a value");
    if (flag == "--scene") e.scene = v;
    else if (flag == "--data-dir") e.dataDir = v;
    else if (flag == "--record") o.record = v;
    else if (flag == "--replay") o.replay = v;
    else if (flag == "--mic") e.micFile = v;
    else if (flag == "--screen") {
        // wholeList has to come first: n[0] and n[1] exist only once it has succeeded.
        if (!wholeList(v, 'x', 2, n) || n[0] < 1 || n[1] < 1 || n[0] > kMaxScreenSide || n[1] > kMaxScreenSide)
            return fail(error, "--screen: expected WxH in pixels (e.g. 1080x2340), got '" + v + "'");
        e.screen = Vector2(n[0], n[1]);
    } else if (flag == "--safe-area") {
        // X and Y may be 0 and cannot be negative, so only the width and height are tested.
        // Whether the area fits the screen waits for check, because --screen may come later on the
        // line.
        if (!wholeList(v, ',', 4, n) || n[2] < 1 || n[3] < 1)
            return fail(error, "--safe-area: expected X,Y,W,H in pixels (e.g. 0,90,1080,2160), got '" + v + "'");
        e.safeArea = Rect{static_cast<float>(n[0]), static_cast<float>(n[1]), static_cast<float>(n[2]),
                          static_cast<float>(n[3])};
    } else if (flag == "--seed") {
        if (!whole(v, e.seed)) return fail(error, "--seed: expected a whole number from 0 to 2^64-1, got '" + v + "'");
    } else if (flag == "--frame-time") {
        char* end = nullptr;
        // strtod also reads "nan" and "inf", hence the isfinite test; NaN would slip through both
        // range comparisons. Leftover text such as the s in "0.5s" shows up as a non-zero *end.
        const double s = std::strtod(v.c_str(), &end);
        // Checked as the float it becomes: a tiny value would turn into 0 and stop time.
        if (*end || !std::isfinite(s) || s < EngineConfig::kMinFrameTime || s > kMaxFrameTime)
            return fail(error, "--frame-time: expected seconds from 0.0001 to 1, got '" + v + "'");
        e.frameTime = static_cast<float>(s);
    } else if (flag == "--ads") {
        if (v != "simulated" && v != "off") return fail(error, "--ads: expected simulated or off, got '" + v + "'");
        e.ads = v;
    }
    return true;
}

// Runs after the last argument, so the order of flags does not matter to these rules.
bool CommandLine::check(CommandLineOptions& o, bool seedGiven, std::string& error) {
    EngineConfig& e = o.engine;
    // Needs seedGiven because 0 is a valid seed and cannot stand for "not given".
    if (!seedGiven) e.seed = clockSeed();
    if (e.dataDir.empty()) e.dataDir = DefaultDataDir();
    if (!e.micFile.empty() && e.noMic) return fail(error, "--mic and --no-mic exclude each other");
    if (!e.micFile.empty() && !isWav(e.micFile))
        return fail(error, "--mic: '" + e.micFile + "' is not a readable WAV file");
    if (o.replayTrace && o.replay.empty()) return fail(error, "--replay-trace needs --replay");
    if (!o.replay.empty() && (o.console || !o.record.empty()))
        return fail(error, "--replay plays a recording on its own: leave out --console and --record");
    // With a window and no --screen the size is not known yet, so the fit is not tested. On
    // 1080x2340, the area 0,90,1080,2250 ends exactly at 2340 and passes; a height of 2251 is
    // refused.
    const bool screenKnown = e.screen || e.headless;
    const Vector2 screen = e.screen.value_or(Vector2(EngineConfig::kHeadlessWidth, EngineConfig::kHeadlessHeight));
    if (e.safeArea && screenKnown &&
        (e.safeArea->x + e.safeArea->width > screen.x || e.safeArea->y + e.safeArea->height > screen.y))
        return fail(error, "--safe-area: the area reaches past the screen of " + std::to_string(int(screen.x)) + "x" +
                               std::to_string(int(screen.y)));
    return true;
}

bool CommandLine::Parse(const std::vector<std::string>& args, CommandLineOptions& out, std::string& error) {
    CommandLineOptions o;
    bool seedGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::string value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--record=a=b" keeps "a=b" as its value.
        if (const auto eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        if (kValueFlags.count(flag)) {
            if (!inlineValue) {
                // A following argument that starts with "--" is read as the next flag, so such a
                // value must be written with '='. A single dash is let through: "--seed -5" gets
                // as far as whole, which refuses it.
                if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return fail(error, flag + " needs a value");
                value = args[++i];
            }
            if (!takeValue(flag, value, o, error)) return false;
            seedGiven = seedGiven || flag == "--seed";
            continue;
        }
        if (inlineValue) return fail(error, flag + " takes no value");
        if (flag.rfind("-", 0) != 0) return fail(error, "unexpected argument '" + args[i] + "' (see --help)");
        if (!takeSwitch(flag, o)) return fail(error, "unknown flag '" + args[i] + "' (see --help)");
        // Leaves before check: later arguments are not read, and the seed and data directory are
        // not filled in.
        if (o.help || o.version) {
            out = std::move(o);
            return true;
        }
    }
    if (!check(o, seedGiven, error)) return false;
    out = std::move(o);
    return true;
}

}  // namespace roomie
