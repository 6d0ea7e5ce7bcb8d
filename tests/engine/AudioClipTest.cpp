// Clips from files and from code: decoding, broken files, the console's view of a clip.
#include <gtest/gtest.h>

#include <filesystem>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldCodec.h"

namespace roomie {
namespace {

using testing::Bytes;
using testing::WavSpec;

// Registers the clip loader before each test and gives the test an asset folder of its own to
// write into. Load goes through the asset system, so these tests cover finding the file as well as
// decoding it.
class AudioClipTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::RegisterLoader(); }
    std::shared_ptr<AudioClip> Load(const std::string& path, std::string& error) {
        return Assets::Load<AudioClip>(path, error);
    }
    testing::ScratchAssets assets;
};

// The data chunk states its true size, so a failure of such a file comes from the format
// description alone.
Bytes pcmFile(const WavSpec& spec, const Bytes& payload) {
    return testing::Riff({testing::FmtChunk(spec), testing::DataChunk(payload, static_cast<std::uint32_t>(payload.size()))});
}

TEST_F(AudioClipTest, GoodFilesDecodeToFloatSamples) {
    // 16-bit: full negative scale, half scale, zero.
    assets.Write("Sounds/mono16.wav", testing::Wav16({-32768, 16384, 0, 32767}));
    // 8-bit is unsigned around 128; stereo interleaves left, right.
    WavSpec eight;
    eight.bits = 8;
    eight.channels = 2;
    eight.rate = 22050;
    assets.Write("Sounds/stereo8.wav", pcmFile(eight, {0, 255, 128, 192}));
    // An odd-sized chunk before the format is skipped with its pad byte; unknown chunks are skipped.
    Bytes list;
    testing::putTag(list, "LIST");
    // The chunk states 3 bytes but 4 follow, as RIFF pads chunks to an even length. A reader that
    // forgot the pad byte would look for the next tag one byte too early.
    testing::put32(list, 3);
    list.insert(list.end(), {'a', 'b', 'c', 0});
    const Bytes pcm = testing::Pcm16({100, -100});
    // Two 16-bit mono samples take 4 bytes, the size given to the data chunk.
    assets.Write("Sounds/chunky.wav", testing::Riff({list, testing::FmtChunk({}), testing::DataChunk(pcm, 4)}));
    assets.Write("Sounds/sine.ogg", testing::SineOgg());

    std::string error;
    auto mono = Load("Sounds/mono16", error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->name(), "mono16");
    EXPECT_EQ(mono->channels(), 1);
    EXPECT_EQ(mono->frequency(), 44100);
    EXPECT_EQ(mono->samples(), 4);
    // Samples are divided by 32768: -32768 gives -1, 16384 gives 0.5, and the largest value,
    // 32767, stays just below 1.
    EXPECT_EQ(mono->interleaved(), (std::vector<float>{-1.0f, 0.5f, 0.0f, 32767.0f / 32768.0f}));

    auto stereo = Load("Sounds/stereo8", error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->channels(), 2);
    EXPECT_EQ(stereo->samples(), 2);
    EXPECT_FLOAT_EQ(stereo->length(), 2.0f / 22050.0f);
    // Each byte becomes (value - 128) / 128: 0 gives -1, 255 gives 127/128, 128 gives 0 and 192
    // gives 0.5. Four bytes in two channels make two frames.
    EXPECT_EQ(stereo->interleaved(), (std::vector<float>{-1.0f, 127.0f / 128.0f, 0.0f, 0.5f}));

    auto chunky = Load("Sounds/chunky", error);
    ASSERT_TRUE(chunky) << error;
    EXPECT_EQ(chunky->samples(), 2);

    auto ogg = Load("Sounds/sine", error);
    ASSERT_TRUE(ogg) << error;
    EXPECT_EQ(ogg->name(), "sine");
    EXPECT_EQ(ogg->channels(), 2);
    EXPECT_EQ(ogg->frequency(), 8000);
    // 800 frames at 8000 per second last 0.1 s.
    EXPECT_NEAR(ogg->length(), 0.1f, 0.01f);
    // Ogg Vorbis is lossy, so single samples cannot be compared exactly. The loudness is checked
    // instead: a sine of amplitude 0.5 has a root mean square of 0.5 / sqrt(2), about 0.354.
    double energy = 0;
    for (float v : ogg->interleaved()) energy += static_cast<double>(v) * v;
    const double rms = std::sqrt(energy / static_cast<double>(ogg->interleaved().size()));
    EXPECT_NEAR(rms, 0.5 / std::sqrt(2.0), 0.03) << "the half-scale sine survives the codec";
}

TEST_F(AudioClipTest, OggClipsDecodeOnFirstUse) {
    assets.Write("Sounds/sine.ogg", testing::SineOgg());
    std::string error;
    auto sine = Load("Sounds/sine", error);
    ASSERT_TRUE(sine) << error;
    // Must be checked before GetData or interleaved is called, since reading samples is what
    // triggers the decoding. Asking for samples() does not.
    EXPECT_FALSE(sine->decoded());
    const int frames = sine->samples();
    EXPECT_EQ(frames, 800) << "the length is known before decoding";
    std::vector<float> window(8, 1.0f);
    // Eight floats are four stereo frames. Starting at frame 798 of 800, the read takes the last
    // two and goes on from the start of the clip.
    EXPECT_TRUE(sine->GetData(window, frames - 2)) << "reading decodes";
    EXPECT_TRUE(sine->decoded());
    EXPECT_EQ(sine->interleaved().size(), static_cast<std::size_t>(frames) * 2);
}

// Until its first use an Ogg clip holds only where its file is; should the file be gone or broken by
// then, the clip plays silence at its stated length and says why in the log.
TEST_F(AudioClipTest, AnOggFileGoneOrBrokenBeforeFirstUsePlaysSilent) {
    for (const bool gone : {true, false}) {
        SCOPED_TRACE(gone ? "gone" : "broken");
        // Both passes use the same path. Without this the second could be handed the clip that the
        // first one already decoded to silence.
        Assets::ClearCache();
        assets.Write("Sounds/sine.ogg", testing::SineOgg());
        std::string error;
        auto sine = Load("Sounds/sine", error);
        ASSERT_TRUE(sine) << error;
        // The file is changed only after the load has succeeded, so the trouble shows up at the
        // first read and not in Load.
        if (gone)
            std::filesystem::remove(assets.root() / "Sounds/sine.ogg");
        else
            assets.Write("Sounds/sine.ogg", Bytes(300, 7));
        EXPECT_FALSE(sine->decoded());
        // Throws away earlier log lines, so that the one line counted below must come from the
        // failed decoding.
        Log::Drain();
        // Filled with ones, so the zeros expected below must have been written by GetData and are
        // not left over.
        std::vector<float> window(8, 1.0f);
        EXPECT_TRUE(sine->GetData(window, 0));
        EXPECT_EQ(window, std::vector<float>(8, 0.0f));
        EXPECT_EQ(sine->samples(), 800);
        // A failed decoding counts as done too: the clip keeps its 800 frames and now holds
        // silence.
        EXPECT_TRUE(sine->decoded());
        const auto lines = Log::Drain();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].text.find("'sine'"), std::string::npos) << lines[0].text;
    }
}

struct BrokenClip {
    const char* label;
    Bytes bytes;
    const char* reason;  // a part of the error message
};

std::vector<BrokenClip> brokenCases() {
    const Bytes pcm = testing::Pcm16({1, 2, 3, 4});
    // Starts from a valid description and changes only what the case is about, over the same four
    // samples.
    auto withSpec = [&](auto edit) {
        WavSpec s;
        edit(s);
        return pcmFile(s, pcm);
    };
    Bytes notWave = testing::Wav16({1, 2});
    // Byte 8 is the first letter of the "WAVE" tag that follows "RIFF" and the size.
    notWave[8] = 'A';
    Bytes damagedOgg = testing::SineOgg();
    // Changes bytes in the middle and keeps the length, so the file still begins like an Ogg file
    // and fails further in.
    for (std::size_t i = 40; i < 200 && i < damagedOgg.size(); ++i) damagedOgg[i] ^= 0x5A;
    const Bytes ogg = testing::SineOgg();
    const Bytes whole = testing::Wav16({1, 2});
    // The four samples take 8 bytes. The two "claims" cases state more than that, one by a huge
    // amount and the other by a single byte, so the size must be checked against the bytes really
    // there.
    return {
        {"empty file", {}, "too short"},
        {"truncated header", Bytes(whole.begin(), whole.begin() + 10), "too short"},
        {"not RIFF/WAVE", notWave, "not a RIFF/WAVE"},
        {"float format code", withSpec([](WavSpec& s) { s.format = 3; s.bits = 32; }), "format code 3"},
        {"compressed format code", withSpec([](WavSpec& s) { s.format = 85; }), "format code 85"},
        {"zero channels", withSpec([](WavSpec& s) { s.channels = 0; }), "0 channels"},
        {"six channels", withSpec([](WavSpec& s) { s.channels = 6; }), "6 channels"},
        {"24-bit", withSpec([](WavSpec& s) { s.bits = 24; }), "24-bit"},
        {"zero sample rate", withSpec([](WavSpec& s) { s.rate = 0; }), "sample rate 0"},
        {"lying block align", withSpec([](WavSpec& s) { s.blockAlignDelta = 2; }), "block align"},
        {"data before format", testing::Riff({testing::DataChunk(pcm, 8), testing::FmtChunk({})}), "before the format"},
        {"no data chunk", testing::Riff({testing::FmtChunk({})}), "no data chunk"},
        {"no format chunk", testing::Riff({}), "no format chunk"},
        {"huge data size", testing::Riff({testing::FmtChunk({}), testing::DataChunk(pcm, 0xFFFFFFF0u)}), "claims"},
        {"truncated data", testing::Riff({testing::FmtChunk({}), testing::DataChunk(pcm, 9)}), "claims"},
        {"empty data", testing::Riff({testing::FmtChunk({}), testing::DataChunk({}, 0)}), "no samples"},
        {"garbage", Bytes(64, 0xAB), "neither a WAV nor an Ogg"},
        {"truncated ogg", Bytes(ogg.begin(), ogg.begin() + 60), "Ogg"},
        {"damaged ogg", damagedOgg, ""},
        {"crafted ogg setup header", testing::CraftedSetupOgg(), "Ogg Vorbis"},
    };
}

TEST_F(AudioClipTest, BrokenFilesAreErrorsNamingTheAsset) {
    for (const BrokenClip& c : brokenCases()) {
        SCOPED_TRACE(c.label);
        // The Ogg cases are written under the .wav name as well, and their errors still speak of
        // Ogg: the decoder is chosen by the content, not by the extension.
        assets.Write("Sounds/broken.wav", c.bytes);
        // Every case reuses one path, so the cache is emptied to have the new bytes read.
        Assets::ClearCache();
        std::string error;
        EXPECT_FALSE(Load("Sounds/broken", error));
        EXPECT_NE(error.find("'Sounds/broken'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST_F(AudioClipTest, PathsResolveWithEitherExtensionAndMissOtherwise) {
    assets.Write("Sounds/a.wav", testing::Wav16({1}));
    assets.Write("Sounds/b.ogg", testing::SineOgg());
    EXPECT_TRUE(Assets::TryLoad<AudioClip>("Sounds/a"));
    EXPECT_TRUE(Assets::TryLoad<AudioClip>("Sounds/b"));
    EXPECT_TRUE(Assets::TryLoad<AudioClip>("Sounds/a.wav"));
    std::string error;
    EXPECT_FALSE(Load("Sounds/none", error));
    EXPECT_NE(error.find("does not exist"), std::string::npos) << error;
}

TEST_F(AudioClipTest, ConsoleShowsNameAndLength) {
    // 110250 samples at 44100 per second last 2.5 s, the length shown below. An empty pointer is
    // shown as JSON null.
    auto clip = AudioClip::Create("boing", 110250, 1, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(FieldCodec<std::shared_ptr<AudioClip>>::ToJson(clip), (Json{{"clip", "boing"}, {"length", 2.5}}));
    EXPECT_EQ(FieldCodec<std::shared_ptr<AudioClip>>::ToJson(nullptr), Json(nullptr));
}

TEST_F(AudioClipTest, DataInCodeWrapsAroundTheEndAndIsClamped) {
    auto clip = AudioClip::Create("ring", 4, 1, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->interleaved(), std::vector<float>(4, 0.0f)) << "a new clip is silent";
    // The version changes when samples are written, which lets a reader notice new data without
    // comparing it.
    const auto before = clip->version();
    const std::vector<float> in{0.1f, 0.2f, 0.3f, 7.0f};
    ASSERT_TRUE(clip->SetData(in, 2));  // writes 2, 3, then wraps to 0, 1
    EXPECT_NE(clip->version(), before);
    // The third input value lands at index 0 and the fourth at index 1, where 7.0 is clamped to
    // 1.0.
    EXPECT_EQ(clip->interleaved(), (std::vector<float>{0.3f, 1.0f, 0.1f, 0.2f}));
    std::vector<float> out(3);
    ASSERT_TRUE(clip->GetData(out, 3));
    // Reading wraps like writing: index 3 first, then 0 and 1. A negative offset is refused.
    EXPECT_EQ(out, (std::vector<float>{0.2f, 0.3f, 1.0f}));
    EXPECT_FALSE(clip->GetData(out, -1));

    // Each call breaks one limit: no samples, three channels, a rate of 10, and a length one
    // second over kMaxSeconds.
    EXPECT_FALSE(AudioClip::Create("x", 0, 1, 44100));
    EXPECT_FALSE(AudioClip::Create("x", 10, 3, 44100));
    EXPECT_FALSE(AudioClip::Create("x", 10, 1, 10));
    EXPECT_FALSE(AudioClip::Create("x", 44100 * (AudioClip::kMaxSeconds + 1), 1, 44100));
}

// The fixed sounds of the game come out of the build and read as clips.
TEST(AudioGeneratedSounds, FixedSoundsLoad) {
    // This test does not use the fixture, so it has to register the loader itself.
    AudioClip::RegisterLoader();
    for (const char* path : {"Sounds/tick1", "Sounds/click", "Sounds/chwak", "Sounds/productBought",
                             "Sounds/noCoins", "Sounds/apply", "Sounds/coinsEarn"}) {
        std::string error;
        auto clip = Assets::Load<AudioClip>(path, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_GT(clip->length(), 0.0f) << path;
    }
}

}  // namespace
}  // namespace roomie
