/*
 * Turns one line of JSON into a call from a command table and the outcome into one line of JSON.
 * Run feeds lines to Execute, which calls answer to parse the line, note the id and run the
 * handler. Failures travel up as exceptions and become answers in Execute, so a bad command does
 * not end the loop. The quit command only sets a flag, so its own answer is written before Run
 * looks at finished() again.
 */
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/data/JsonDepth.h"
#include "engine/platform/Engine.h"

namespace roomie {
namespace {

constexpr std::size_t kMaxLineBytes = 1 << 20;  // a command longer than a mebibyte is a mistake
constexpr std::size_t kMaxIdBytes = 256;        // an id is repeated in its answer, so it stays short

Json failure(const char* kind, const std::string& sentence) {
    return {{"ok", false}, {"error", sentence}, {"kind", kind}};
}

Json parseLine(const std::string& line) {
    // The cheap checks come before Json::parse, so an oversized or deeply nested line is refused
    // before the parser builds anything from it. Execute can be called without ReadLine, hence the
    // length test here too.
    if (line.find_first_not_of(" \t\r") == std::string::npos)
        throw ConsoleError(ConsoleError::kParse, "an empty line; expected one JSON object");
    if (line.size() > kMaxLineBytes) throw ConsoleError(ConsoleError::kParse, "the line is too long");
    if (JsonDepth::FirstTooDeep(line))
        throw ConsoleError(ConsoleError::kParse,
                           "the line nests deeper than " + std::to_string(JsonDepth::kMaxDepth) + " levels");
    try {
        Json j = Json::parse(line);
        // ConsoleError is no Json::exception, so it passes the catch below with its own sentence
        // intact.
        if (!j.is_object()) throw ConsoleError(ConsoleError::kParse, "expected one JSON object, got " + std::string(j.type_name()));
        return j;
    } catch (const Json::exception& e) {
        throw ConsoleError(ConsoleError::kParse, std::string("not JSON: ") + e.what());
    }
}

}  // namespace

Console::Console(Engine& engine) : engine_(engine), frames_(engine), services_(engine) {
    // The stored handlers keep the addresses of this Console and its command groups, so a copy's
    // table would still act on the first object.
    frames_.Register(commands_);
    values_.Register(commands_);
    services_.Register(commands_);
    commands_["quit"] = [this](const ConsoleArgs&) {
        quit_ = true;
        return Json::object();
    };
}

bool Console::finished() const { return quit_ || engine_.world().quitRequested(); }

Json Console::answer(const std::string& line, Json& id) {
    const Json cmd = parseLine(line);
    if (auto it = cmd.find("id"); it != cmd.end()) {
        // Measured as JSON text, so a string's quotes count: 254 plain letters just fit.
        if (it->dump().size() > kMaxIdBytes)
            throw ConsoleError(ConsoleError::kArgument,
                               "'id' is longer than " + std::to_string(kMaxIdBytes) + " characters");
        // Set before the command name is looked at, so that later failures still carry the id.
        id = *it;
    }
    const auto name = cmd.find("cmd");
    if (name == cmd.end() || !name->is_string())
        throw ConsoleError(ConsoleError::kCommand, "a command needs \"cmd\", the command's name");
    const auto command = commands_.find(name->get<std::string>());
    if (command == commands_.end())
        throw ConsoleError(ConsoleError::kCommand, "unknown command '" + name->get<std::string>() + "'");
    Json result = command->second(ConsoleArgs(cmd));
    result["ok"] = true;
    return result;
}

std::string Console::Execute(const std::string& line) {
    Json id;
    Json result;
    try {
        result = answer(line, id);
    } catch (const ConsoleError& e) {
        result = failure(e.kind(), e.what());
    } catch (const std::exception& e) {
        // The game threw from a hook the command ran; the console stays up.
        result = failure(ConsoleError::kState, std::string("the game failed: ") + e.what());
    }
    // The id is null when parsing failed or none was given; an explicit null is not repeated
    // either.
    if (!id.is_null()) result["id"] = id;
    // This runs outside the try, so bad UTF-8 in a message is replaced, where the strict handler
    // would throw.
    return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One line of at most `limit` bytes; the rest of a longer one is read and dropped as it comes, so a
// flood without a newline never fills the memory. False at the end of input.
bool Console::ReadLine(std::istream& in, std::string& line, std::size_t limit, bool& tooLong) {
    line.clear();
    tooLong = false;
    std::streambuf* buf = in.rdbuf();
    for (;;) {
        const int c = buf->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            // A last line without a newline still counts; the next call then returns false.
            return !line.empty() || tooLong;
        }
        if (c == '\n') return true;
        // With a limit of 3, "abc" passes whole, while "abcd" leaves "abc" and sets tooLong.
        if (line.size() < limit) line.push_back(static_cast<char>(c));
        else tooLong = true;
    }
}

void Console::Run(std::istream& in, std::FILE* out) {
    std::string line;
    bool tooLong = false;
    while (!finished() && ReadLine(in, line, kMaxLineBytes, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string reply =
            tooLong ? failure(ConsoleError::kParse, "the line is too long").dump() : Execute(line);
        std::fwrite(reply.data(), 1, reply.size(), out);
        std::fputc('\n', out);
        // Flushed per answer, so a caller waiting on a pipe gets it before sending the next
        // command.
        std::fflush(out);
    }
}

}  // namespace roomie
