// The microphone: a WAV file fed by frame time into a ring, no microphone, and OpenAL's null
// device (which has no capture).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "AudioTestSupport.h"
#include "WorldFixture.h"
#include "engine/audio/AudioSystems.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/internal/OpenALCapture.h"
#include "engine/core/Log.h"

namespace roomie {
namespace {

constexpr int kMicRate = 44100;        // samples per second
// 44100 / 60 = 735, a whole number, so positions can be compared exactly after any number of
// frames.
constexpr int kPerFrame = 735;      // samples in a 1/60 s frame at kMicRate

// Sample i of the file holds i (mod 30000), so every position can be checked.
std::vector<std::int16_t> countingSamples(int n) {
    std::vector<std::int16_t> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i % 30000);
    return s;
}

// The clip value expected for file sample i, with the same division by 32768 that decoding uses.
float fileSample(int i) { return static_cast<float>(i % 30000) / 32768.0f; }

class AudioMicrophoneTest : public testing::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // CTest runs these cases side by side: each process gets a folder of its own.
        folder = std::filesystem::temp_directory_path() / ("roomie-mic-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "roomie-mic-voice.wav";
    }
    void TearDown() override {
        WorldTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Writes the bytes to the voice file and makes it the world's microphone. A failed assertion
    // here leaves only this helper, and the calling test goes on.
    void UseFile(const testing::Bytes& bytes) {
        testing::WriteFile(file, bytes);
        std::string error;
        ASSERT_TRUE(AddMicrophoneSystem(*world, MicrophoneKind::WavFile, file.string(), error)) << error;
    }
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(AudioMicrophoneTest, WavFileFillsTheRingAtFrameTime) {
    // Longer than the one-second ring but shorter than two laps, so a single test meets both the
    // wrap and the end of the file.
    const int fileSamples = kMicRate * 3 / 2;  // 1.5 s
    UseFile(testing::Wav16(countingSamples(fileSamples)));
    EXPECT_EQ(Microphone::devices(), std::vector<std::string>{"roomie-mic-voice.wav"});
    auto clip = Microphone::Start("", true, 1, kMicRate);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), kMicRate);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    Step(10);
    // Ten frames bring 7350 samples; the position is the index the next sample will be written to.
    ASSERT_EQ(Microphone::GetPosition(""), 10 * kPerFrame);
    for (int i : {0, 1, 4000, 10 * kPerFrame - 1}) EXPECT_FLOAT_EQ(clip->interleaved()[i], fileSample(i)) << i;
    EXPECT_FLOAT_EQ(clip->interleaved()[10 * kPerFrame], 0.0f) << "nothing written past the position";

    Step(80);  // 1.5 s in all: the ring wrapped after 1 s
    // 90 frames bring 66150 samples. Less one full ring of 44100 that leaves 22050, half of the
    // ring.
    const int position = Microphone::GetPosition("");
    ASSERT_EQ(position, kMicRate / 2);
    // Before the position lies the second lap: index 0 now holds file sample 44100, whose value is
    // 14100 and not 0, so the laps cannot be mistaken for each other. From the position on, the
    // first lap is still there.
    for (int i : {0, 100, position - 1}) EXPECT_FLOAT_EQ(clip->interleaved()[i], fileSample(kMicRate + i)) << i;
    for (int i : {position, kMicRate - 1}) EXPECT_FLOAT_EQ(clip->interleaved()[i], fileSample(i)) << i;

    Step(30);  // past the file's end the microphone hears silence
    // The file ended exactly at this position, so the 30 further frames must overwrite the old lap
    // with zeros.
    EXPECT_FLOAT_EQ(clip->interleaved()[position + 10], 0.0f);

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    const int before = clip->version();
    Step(5);
    EXPECT_EQ(static_cast<int>(clip->version()), before) << "an ended recording writes nothing";
}

TEST_F(AudioMicrophoneTest, ARecordingThatDoesNotLoopEndsWhenFull) {
    // The file lasts two seconds and the clip one, so recording stops because the clip is full and
    // not because the file has ended.
    UseFile(testing::Wav16(countingSamples(kMicRate * 2)));
    auto clip = Microphone::Start("roomie-mic-voice.wav", false, 1, kMicRate);
    ASSERT_TRUE(clip);
    // The clip is full after 60 frames. One frame more would overwrite its beginning if the
    // recording looped.
    Step(61);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FLOAT_EQ(clip->interleaved()[kMicRate - 1], fileSample(kMicRate - 1));
    EXPECT_FLOAT_EQ(clip->interleaved()[0], fileSample(0)) << "not overwritten";
}

TEST_F(AudioMicrophoneTest, StereoAndOtherRatesComeInAsMonoAtTheAskedRate) {
    // Stereo at 22050: left 1000, right 3000 -> mono 2000, each file sample twice as long.
    std::vector<std::int16_t> stereo;
    // 2205 frames at 22050 per second last 0.1 s, exactly the six frames stepped below. They
    // become 4410 samples at the asked rate, so index 2001 still lies inside the sound.
    for (int i = 0; i < 2205; ++i) stereo.insert(stereo.end(), {1000, 3000});
    UseFile(testing::Wav16(stereo, 2, 22050));
    auto clip = Microphone::Start("", true, 1, kMicRate);
    ASSERT_TRUE(clip);
    Step(6);
    EXPECT_EQ(Microphone::GetPosition(""), 6 * kPerFrame);
    EXPECT_FLOAT_EQ(clip->interleaved()[0], 2000.0f / 32768.0f);
    EXPECT_FLOAT_EQ(clip->interleaved()[2001], 2000.0f / 32768.0f);
}

TEST_F(AudioMicrophoneTest, NoMicrophoneHasNoDevicesAndRecordsNothing) {
    std::string error;
    ASSERT_TRUE(AddMicrophoneSystem(*world, MicrophoneKind::None, "", error));
    EXPECT_TRUE(Microphone::devices().empty());
    Log::Drain();
    EXPECT_FALSE(Microphone::Start("", true, 10, kMicRate));
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
}

TEST_F(AudioMicrophoneTest, BadRequestsAndFilesAreRefused) {
    // The microphone itself works here, so each refusal comes from the request: an unknown device,
    // a length of zero, and a rate of 10.
    UseFile(testing::Wav16(countingSamples(100)));
    EXPECT_FALSE(Microphone::Start("another mic", true, 1, kMicRate));
    EXPECT_FALSE(Microphone::Start("", true, 0, kMicRate));
    EXPECT_FALSE(Microphone::Start("", true, 1, 10));
    EXPECT_FALSE(Microphone::IsRecording(""));

    std::string error;
    EXPECT_FALSE(AddMicrophoneSystem(*world, MicrophoneKind::WavFile, "/nonexistent/voice.wav", error));
    EXPECT_NE(error.find("/nonexistent/voice.wav"), std::string::npos) << error;
    // The file exists this time but holds only 20 zero bytes, so the error concerns its content
    // and not its path.
    testing::WriteFile(file, testing::Bytes(20, 0));
    EXPECT_FALSE(AddMicrophoneSystem(*world, MicrophoneKind::WavFile, file.string(), error));
    EXPECT_NE(error.find("not a usable WAV file"), std::string::npos) << error;
}

TEST(AudioMicrophoneWithoutSystem, AWorldWithoutAMicrophoneSystemHasNoDevices) {
    // Asking for devices or starting a recording must fail quietly here, without needing a system
    // in the world.
    World world;
    EXPECT_TRUE(Microphone::devices().empty());
    EXPECT_FALSE(Microphone::Start("", true, 1, kMicRate));
}

TEST(AudioOpenALCapture, NullDeviceHasNoCapture) {
    // OpenAL Soft picks its driver from this variable, so it is set before the capture object is
    // made. It stays set for the rest of the process.
    setenv("ALSOFT_DRIVERS", "null", 1);
    OpenALCapture capture;
    EXPECT_TRUE(capture.Devices().empty());
    std::string error;
    EXPECT_FALSE(capture.Open("", kMicRate, error));
}

}  // namespace
}  // namespace roomie
