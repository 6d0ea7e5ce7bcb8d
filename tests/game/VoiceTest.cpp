// Talking to the character: the recorder's timer, its states and ends, and the spectrum bars.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/GameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/audio/Microphone.h"
#include "engine/core/World.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/TextMesh.h"
#include "engine/AudioTestSupport.h"
#include "game/character/CharacterAnimation.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/SpectrumController.h"

namespace roomie {
namespace {

// Runs the voice recorder and the spectrum bars frame by frame in a world with the silent audio
// backend, then checks the state they leave behind. A recorder test first chooses a microphone,
// then builds the scene, presses the record control and steps time. Frames last 0.02 s, so
// durations are frame counts: 120 frames are 2.4 s. The recorder, its audio source, the display
// and the animation share one world and are reached through the fixture's pointers. The bars test
// builds its own display and feeds it a computed tone.
constexpr float kVoiceFrame = 0.02f;  // seconds
// Shared by the microphone file, the test tone and the clip the recorder is expected to make; the
// width of a spectrum bin is worked out from it too.
constexpr int kRate = 44100;     // samples per second

// Fractions are cut off, not rounded: 0.99 still reads 00:00, and 5.02, the time at which a
// recording runs out, reads 00:05.
TEST(AudioRecorderTimer, ShowsTheWholeSecondsAfterZeroZeroColonZero) {
    const std::vector<std::pair<float, std::string>> cases = {
        {0.0f, "00:00"}, {0.99f, "00:00"}, {2.4f, "00:02"}, {5.0f, "00:05"}, {5.02f, "00:05"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(AudioRecorder::TimerText(seconds), text) << seconds;
}

class VoiceTest : public ::testing::Test {
protected:
    // The types are registered and the preference store installed before the world is made, so
    // whatever is created in it finds both in place.
    void SetUp() override {
        RegisterAllTypes();
        Prefs::Install(&store);
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
    }
    void TearDown() override {
        // The world goes first, while the store is still installed; the store is then uninstalled
        // before the fixture that owns it is destroyed. Removing the folder is harmless for tests
        // that wrote no file, since remove_all accepts a missing path.
        world.reset();
        Prefs::Install(nullptr);
        std::filesystem::remove_all(folder);
    }
    // Call this before BuildRecorder, which already runs a frame. It returns void because the
    // ASSERT macros need that.
    void UseMicrophone(bool present) {
        std::string error;
        if (!present) {
            ASSERT_TRUE(AddMicrophoneSystem(*world, MicrophoneKind::None, "", error)) << error;
            return;
        }
        // Three seconds of a steady sine, 132300 samples. The amplitude of 8000 fits a 16-bit
        // sample and is about a quarter of full scale.
        std::vector<std::int16_t> voice(kRate * 3);
        for (std::size_t i = 0; i < voice.size(); ++i) voice[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
        const auto file = folder / "voice.wav";
        testing::WriteFile(file, testing::Wav16(voice));
        ASSERT_TRUE(AddMicrophoneSystem(*world, MicrophoneKind::WavFile, file.string(), error)) << error;
    }
    // The recorder with its source, a microphone object at rest below the floor, its timer, and a
    // closed display of one bar.
    void BuildRecorder() {
        SceneObject* character = SceneObject::Create("Character");
        // The real controller is loaded so that tests can check the character's state by name.
        character->AddComponent<Animator>()->controller = Assets::TryLoad<AnimatorController>("anim/controllers/Main");
        animation = character->AddComponent<CharacterAnimation>();
        animation->animator = character->GetComponent<Animator>();
        SceneObject* o = SceneObject::Create("Recorder");
        // With automatic play off, a playing source can only mean that the recorder started it.
        o->AddComponent<AudioSource>()->playOnAwake = false;
        recorder = o->AddComponent<AudioRecorder>();
        SceneObject* mic = SceneObject::Create("Mic");
        mic->transform().position({0, AudioRecorder::kMicDownY, 0});
        recorder->mic = &mic->transform();
        recorder->timer = SceneObject::Create("Timer", mic)->AddComponent<TextMesh>();
        SceneObject* display = SceneObject::Create("Spectrum");
        spectrum = display->AddComponent<SpectrumController>();
        spectrum->cube = SceneObject::Create("Bar", display);
        spectrum->audioSource = o->GetComponent<AudioSource>();
        // Closed from the start, so a test that finds the display active knows the recorder opened
        // it.
        display->SetActive(false);
        recorder->spectrum = spectrum;
        Step(1);
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) world->Frame(kVoiceFrame);
    }
    // Valid only after BuildRecorder, because the recorder pointer is null until then.
    AudioSource& Source() { return *recorder->object().GetComponent<AudioSource>(); }

    // The process id keeps test processes running side by side from deleting each other's files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("roomie-voice-" + std::to_string(getpid()));
    PrefsStore store;
    std::unique_ptr<World> world;
    AudioRecorder* recorder = nullptr;
    SpectrumController* spectrum = nullptr;
    CharacterAnimation* animation = nullptr;
};

TEST_F(VoiceTest, ARecordingStoppedByTheControlPlaysBackAndShowsTheDisplayForItsLength) {
    UseMicrophone(true);
    BuildRecorder();
    // A length of -1 means that nothing has been recorded yet. Starting sets it to 0, and stopping
    // returns it to 0, not to -1.
    EXPECT_EQ(recorder->length, -1.0f);
    recorder->BUTTON_Record();
    EXPECT_TRUE(recorder->isRecording);
    EXPECT_EQ(recorder->length, 0.0f);
    ASSERT_NE(Source().clip, nullptr);
    // The clip is made longer than the five seconds a recording may last, so the time limit is
    // reached before the clip is full.
    EXPECT_EQ(Source().clip->length(), 10.0f);
    EXPECT_EQ(Source().clip->frequency(), kRate);
    Step(120);  // 2.4 s
    EXPECT_NEAR(recorder->length, 2.4f, 1e-3);
    EXPECT_EQ(recorder->timer->text, "00:02");
    EXPECT_NEAR(recorder->mic->position().y, AudioRecorder::kMicUpY, 1e-3);
    recorder->BUTTON_Record();
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(recorder->length, 0.0f);
    EXPECT_TRUE(Source().isPlaying());
    EXPECT_TRUE(spectrum->object().activeSelf());
    // No frame has run since the press, so the state change must take effect within the call
    // itself.
    EXPECT_EQ(animation->animator->currentStateName(), "Listening");
    // 119 frames make 2.38 s, just inside the recorded 2.4 s; two more make 2.42 s. Frame 120 is
    // stepped over because it falls exactly on the boundary, where float rounding would decide.
    Step(119);
    EXPECT_TRUE(spectrum->object().activeSelf()) << "open for 2.4 s";
    Step(2);
    EXPECT_FALSE(spectrum->object().activeSelf());
    EXPECT_NEAR(recorder->mic->position().y, AudioRecorder::kMicDownY, 1e-3);
}

TEST_F(VoiceTest, ARecordingEndsOnTheFirstFramePastFiveSeconds) {
    UseMicrophone(true);
    BuildRecorder();
    recorder->BUTTON_Record();
    Step(250);  // 5.00 s: not yet past
    EXPECT_TRUE(recorder->isRecording);
    // Frame 251 brings the length to 5.02 s, the first value above the limit. The recorder stops
    // by itself here and plays back as if the control had been pressed.
    Step(1);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_EQ(recorder->timer->text, "00:05");
    EXPECT_TRUE(Source().isPlaying());
}

// Switching the component off and on without a recording must leave the display closed. During a
// recording it stops the microphone, opens the display and sets the listening state, but starts no
// playback.
TEST_F(VoiceTest, DisablingWhileRecordingEndsWithoutPlaybackAndOtherwiseDoesNothing) {
    UseMicrophone(true);
    BuildRecorder();
    recorder->enabled(false);
    recorder->enabled(true);
    EXPECT_FALSE(spectrum->object().activeSelf()) << "never recorded";
    recorder->BUTTON_Record();
    Step(10);
    recorder->enabled(false);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_FALSE(Source().isPlaying());
    EXPECT_TRUE(spectrum->object().activeSelf());
    EXPECT_EQ(animation->animator->currentStateName(), "Listening");
}

TEST_F(VoiceTest, PressingDuringThePlaybackStartsANewRecording) {
    UseMicrophone(true);
    BuildRecorder();
    recorder->BUTTON_Record();
    Step(50);
    recorder->BUTTON_Record();
    ASSERT_TRUE(Source().isPlaying());
    const auto first = Source().clip;
    // One second was recorded and only 0.1 s of it has played, so the next press lands in the
    // middle of the playback.
    Step(5);
    recorder->BUTTON_Record();
    EXPECT_TRUE(recorder->isRecording);
    // A new recording gets a clip of its own instead of reusing the one that was playing.
    EXPECT_NE(Source().clip, first);
}

TEST_F(VoiceTest, WithoutAMicrophoneTheControlDoesNothing) {
    UseMicrophone(false);
    BuildRecorder();
    recorder->BUTTON_Record();
    Step(5);
    EXPECT_FALSE(recorder->isRecording);
    EXPECT_EQ(recorder->length, -1.0f);
    // Compared exactly, because the microphone object must not have moved at all, not even by part
    // of a step.
    EXPECT_EQ(recorder->mic->position().y, AudioRecorder::kMicDownY);
}

TEST_F(VoiceTest, BarsStandInARowAndAToneLightsTheBarOfItsBin) {
    SceneObject* row = SceneObject::Create("Row");
    SceneObject* display = SceneObject::Create("Spectrum", row);
    spectrum = display->AddComponent<SpectrumController>();
    SceneObject* bar = SceneObject::Create("Bar", row);
    // Width and depth differ from each other and from 1, so the last check can tell that a bar
    // changes its height only and keeps the template's other two sizes.
    bar->transform().localScale({0.5f, 1, 0.25f});
    spectrum->cube = bar;
    // A full-scale sine on the centre of bin 10 (bin width: 44100 / 256 Hz).
    constexpr int kBin = 10;
    // 128 bins span half the sample rate, so a bin is 44100 / 256, about 172.27 Hz, wide and bin
    // 10 is centred on about 1722.66 Hz. A tone on the centre puts its peak in that bin, not
    // between two.
    const double hz = kBin * static_cast<double>(kRate) / (2 * SpectrumController::kBins);
    std::vector<float> tone(kRate);
    for (int i = 0; i < kRate; ++i) tone[i] = static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
    SceneObject* speaker = SceneObject::Create("Speaker");
    auto* source = speaker->AddComponent<AudioSource>();
    source->clip = AudioClip::FromSamples("tone", tone, 1, kRate);
    source->loop = true;
    source->Play();
    spectrum->audioSource = source;
    Step(3);
    // The template bar and the display are children of the row as well, so both are left out of
    // the count.
    int shown = 0;
    for (int i = 0; i < row->childCount(); ++i)
        if (row->child(i) != bar && row->child(i) != display && row->child(i)->activeSelf()) ++shown;
    EXPECT_EQ(shown, 255) << "128 bars on one side with the middle one, 127 on the other";
    EXPECT_NEAR(spectrum->objectLeft[3]->transform().localPosition().x, 3 * 0.6f, 1e-5);
    EXPECT_NEAR(spectrum->objectRight[3]->transform().localPosition().x, -3 * 0.6f, 1e-5);
    // The strict comparison keeps the lowest index on a tie, so a flat spectrum would give 0 and
    // fail the check against bin 10.
    int loudest = 0;
    for (int i = 0; i < SpectrumController::kBins; ++i)
        if (spectrum->lastScales[i] > spectrum->lastScales[loudest]) loudest = i;
    EXPECT_EQ(loudest, kBin);
    // A full-scale tone has a magnitude near 1, so its bar stands at about scale plus baseHeight;
    // the margin of 2 is in units of bar height.
    EXPECT_NEAR(spectrum->lastScales[kBin], 1.0f * spectrum->scale + spectrum->baseHeight, 2.0f);
    EXPECT_EQ(spectrum->objectRight[kBin]->transform().localScale(), Vector3(0.5f, spectrum->lastScales[kBin], 0.25f));
}

}  // namespace
}  // namespace roomie
