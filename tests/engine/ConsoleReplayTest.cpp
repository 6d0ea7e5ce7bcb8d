// Recording a console-driven run and replaying it from a fresh store gives the run's state hash.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/StateHash.h"
#include "engine/platform/Replayer.h"
#include "tests/engine/ConsoleFixture.h"

namespace roomie::testing {
namespace {

class ConsoleReplayTest : public ConsoleTest {
protected:
    // Does not call the base set-up, so no engine runs until a test starts one with its own
    // settings.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "roomie-replay-test-XXXXXX").string();
        // mkdtemp overwrites the X's in place, which is why the folder name is copied from the
        // pattern afterwards.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder = pattern;
        file = folder + "/run.jsonl";
    }
    void TearDown() override {
        // The engine may still hold the recording open, so it goes before its folder is removed.
        console.reset();
        engine.reset();
        std::filesystem::remove_all(folder);
    }
    // Replays `file`, giving the lines printed.
    std::vector<std::string> Replay(bool trace) {
        // The recorded engine has to be gone before the replayer builds its own. The configuration
        // passed below is the plain test one, so seed and frame time have to come from the
        // recording.
        console.reset();
        engine.reset();
        Recording r;
        std::string error;
        // A plain EXPECT, because ASSERT returns without a value and cannot be used in a function
        // that returns one.
        EXPECT_TRUE(Recording::Read(file, r, error)) << error;
        std::FILE* out = std::tmpfile();
        EXPECT_TRUE(Replayer::Run(r, ConsoleTestConfig(), trace, out, error)) << error;
        std::rewind(out);
        std::vector<std::string> lines;
        char buf[256];
        while (std::fgets(buf, sizeof buf, out)) lines.emplace_back(buf, std::strlen(buf) - 1);
        std::fclose(out);
        return lines;
    }
    std::string folder, file;
};

TEST_F(ConsoleReplayTest, AReplayEndsWithTheHashTheRecordedRunEndedWith) {
    EngineConfig config = ConsoleTestConfig();
    // Seed and frame time both differ from what Replay passes in, so the hashes agree only if the
    // recording carries them.
    config.seed = 987654321;
    config.frameTime = 0.02f;
    Start(config);
    std::string error;
    ASSERT_TRUE(engine->StartRecording(file, error)) << error;
    Send(R"({"cmd": "step", "frames": 5})");
    Send(R"({"cmd": "swipe", "from": [100, 100], "to": [400, 900], "seconds": 0.5})");
    // The fractions can be written exactly in binary, and the finger stays down through the 70
    // frames that follow, so the probes draw random numbers in them.
    Send(R"({"cmd": "touch", "id": 0, "phase": "began", "x": 10.25, "y": 20.5})");
    Send(R"({"cmd": "key", "key": "space", "action": "down"})");
    Send(R"({"cmd": "step", "frames": 70})");
    Send(R"({"cmd": "touch", "id": 0, "phase": "moved", "x": 300, "y": 20.5})");
    Send(R"({"cmd": "tap", "x": 30, "y": 40})");
    // Hash and frame count are both read before Shutdown, while the world is still there.
    const std::string hash = Send(R"({"cmd": "hash"})")["hash"];
    const long long frames = engine->world().time().frameCount;
    engine->Shutdown();

    const std::vector<std::string> lines = Replay(true);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), hash);
    // One line for each full trace interval and the hash at the end: 104 frames with a line every
    // 60 would give 1 + 1 = 2.
    EXPECT_EQ(static_cast<long long>(lines.size()), frames / Replayer::kTraceEvery + 1);
    EXPECT_EQ(lines.front().rfind("frame 60 ", 0), 0u) << lines.front();
    // Without tracing, the hash is the whole output.
    EXPECT_EQ(Replay(false), std::vector<std::string>{hash});
}

TEST_F(ConsoleReplayTest, DamagedRecordingsAreRefusedWithTheLineAtFault) {
    // A valid first line; the cases below add bad lines after it or spoil one of its fields.
    const std::string header =
        R"({"recording":"roomie","version":1,"seed":1,"screen":[1080,2340],"safeArea":[0,0,1080,2340],"scene":"TestScene","frameTime":0.02})";
    // Each pair holds the file's text and a piece that the error must contain. Lines count from 1
    // and the header is the first, so ":2:" means the line right after it.
    std::vector<std::pair<std::string, std::string>> cases = {
        {"", "empty"},
        {"{}\n", ":1:"},
        {header + "\n", "no end line"},
        {header + "\n{\"frame\": 3, \"event\": {\"kind\": \"fly\"}}\n{\"end\": 4}\n", ":2:"},
        {header + "\n{\"frame\": 3, \"dt\": -1}\n{\"end\": 4}\n", ":2:"},
        {header + "\n{\"frame\": 5, \"dt\": 0.1}\n{\"frame\": 2, \"dt\": 0.1}\n{\"end\": 9}\n", ":3:"},
        {header + "\n{\"end\": 4}\n{\"end\": 5}\n", ":3:"},
        {header + "\nnot json\n", ":2:"},
        {header + "\n" + std::string(5000, '[') + "\n", ":2: nested too deep"},
        {header + "\n{\"end\": 1000000000}\n", ":2:"},
    };
    // A header field of the wrong type or value is named, never thrown out of the reader.
    const std::vector<std::pair<std::string, std::string>> fields = {
        {R"("recording":5)", "\"recording\""},      {R"("version":"1")", "\"version\""},
        {R"("version":null)", "\"version\""},      {R"("version":1.5)", "\"version\""},
        {R"("seed":-2)", "\"seed\""},              {R"("screen":[1080])", "\"screen\""},
        {R"("screen":[1e39,5])", "\"screen\""},    {R"("safeArea":[0,0,"w",1])", "\"safeArea\""},
        {R"("scene":7)", "\"scene\""},             {R"("frameTime":0)", "\"frameTime\""},
        {R"("frameTime":1e-50)", "\"frameTime\""},
    };
    for (const auto& [field, name] : fields) {
        // The key keeps its quotes and colon, as in "seed":, so it cannot match the same word
        // inside a value.
        const std::string key = field.substr(0, field.find(':') + 1);
        const auto at = header.find(key);
        ASSERT_NE(at, std::string::npos) << key;
        // Finds where the old value ends. A list has commas inside, so for "screen":[1080,2340]
        // the search starts at the closing bracket; for a plain value the first comma or brace
        // after the key is the end.
        const auto end = header.find_first_of(",}", header[at + key.size()] == '[' ? header.find(']', at) : at);
        std::string damaged = header;
        damaged.replace(at, end - at, field);
        cases.push_back({damaged + "\n{\"end\": 4}\n", name});
    }
    for (const auto& [text, where] : cases) {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Read opens the file.
        std::ofstream(file) << text;
        Recording r;
        std::string error;
        EXPECT_FALSE(Recording::Read(file, r, error)) << text;
        EXPECT_NE(error.find(where), std::string::npos) << text << " -> " << error;
    }
    // The same header with a proper event and end line must be accepted, which shows that the
    // refusals above came from the damage and not from the header.
    std::ofstream(file) << header << "\n{\"frame\": 2, \"event\": {\"kind\": \"keyDown\", \"key\": \"a\"}}\n{\"end\": 3}\n";
    Recording r;
    std::string error;
    ASSERT_TRUE(Recording::Read(file, r, error)) << error;
    EXPECT_EQ(r.endFrame, 3);
    ASSERT_EQ(r.events.size(), 1u);
    EXPECT_EQ(r.events[0].event.key, "a");
}

}  // namespace
}  // namespace roomie::testing
