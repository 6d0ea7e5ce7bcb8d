// Sources on the engine's clock: play, pause, stop, time, pitch, loops, one-shots, the sound log,
// the output taps, and the same run rendered by OpenAL (its null device) and by the silent mixer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "WorldFixture.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioSystems.h"
#include "engine/audio/internal/OpenALBackend.h"
#include "engine/audio/internal/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

// Every test in this program that reaches OpenAL gets its null device, never a real sound card.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();

constexpr int kRate = 44100;           // samples per second
constexpr float kTwoPi = 6.2831853f;

// The length is seconds x 44100, cut to a whole number of samples: 0.5 s gives 22050. The
// amplitude is the peak value, which the spectrum test relies on.
std::shared_ptr<AudioClip> toneClip(const std::string& name, float seconds, float hz, float amplitude = 1.0f) {
    const int n = static_cast<int>(seconds * kRate);
    std::vector<float> s(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) s[static_cast<std::size_t>(i)] = amplitude * std::sin(kTwoPi * hz * i / kRate);
    return AudioClip::FromSamples(name, std::move(s), 1, kRate);
}

// A clip whose every sample is its own index, scaled: a tap shows exactly where it read.
std::shared_ptr<AudioClip> rampClip(int frames) {
    std::vector<float> s(static_cast<std::size_t>(frames));
    // Values run from 0 to just under 1. With 44100 frames, frame 4410 holds 0.1.
    for (int i = 0; i < frames; ++i) s[static_cast<std::size_t>(i)] = static_cast<float>(i) / frames;
    return AudioClip::FromSamples("ramp", std::move(s), 1, kRate);
}

class AudioSourceTest : public testing::WorldTest {
protected:
    // The silent backend needs no sound device; the times these tests read come from the frames
    // they step.
    EngineSystemsConfig Systems() const override { return EngineSystemsConfig().WithAudio(AudioBackendKind::Silent); }
    void SetUp() override {
        ASSERT_TRUE(kNullDriver);
        WorldTest::SetUp();
    }
    // A source made here stays stopped until a test calls Play or PlayOneShot, as the output data
    // test checks before its first Play.
    AudioSource* MakeSource(const std::string& name, std::shared_ptr<AudioClip> clip) {
        auto* s = SceneObject::Create(name)->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioSourceTest, TimeRunsOnUnscaledFrameTimeTimesPitchAndHoldsWhilePaused) {
    AudioSource* s = MakeSource("s", toneClip("tone", 2.0f, 440));
    s->pitch = 2;
    Time::timeScale(0);  // a frozen game does not freeze sound
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    Step();  // the frame it started in counts nothing
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    Step(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4f) << "30 frames of 1/60 s at pitch 2";
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Step(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
    s->UnPause();
    // 15 frames of 1/60 s at pitch 2 add 0.5 s to the 1.0 s held during the pause.
    Step(15);
    EXPECT_NEAR(s->time(), 1.5f, 1e-4f) << "resumes where it stopped";
    s->time(0.25f);
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    // Play on a source that is already playing starts it over, which drops the seek to 0.25 s.
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "Play starts from the start";
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, ClipsEndOrWrapAtTheirEnd) {
    AudioSource* once = MakeSource("once", toneClip("a", 0.5f, 440));
    AudioSource* looped = MakeSource("looped", toneClip("b", 0.5f, 440));
    looped->loop = true;
    once->Play();
    looped->Play();
    // The starting frame counts nothing, so it is stepped apart from the 29 frames that do count.
    // At 735 samples a frame, the 22050-sample clip ends after 30 counted frames.
    Step();
    Step(29);
    EXPECT_TRUE(once->isPlaying()) << "29/60 s into a 0.5 s clip";
    Step(2);
    EXPECT_FALSE(once->isPlaying()) << "31/60 s into it";
    EXPECT_TRUE(looped->isPlaying());
    // 31 counted frames less the 30 of one lap leave one frame of the second.
    EXPECT_NEAR(looped->time(), 1.0f / 60, 1e-4f);
    EXPECT_EQ(world->GetSystem<AudioSystem>()->trackedCount(), 1u) << "a finished source is no longer tracked";
    looped->clip = toneClip("c", 0.5f, 440);
    Step();
    EXPECT_FALSE(looped->isPlaying()) << "a new clip on a playing source ends the old one";
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
    AudioSource* s = MakeSource("s", nullptr);
    s->PlayOneShot(toneClip("shot", 0.1f, 440), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "time belongs to the source's own clip";
    Step();
    // 0.11 s is just over the shot's 0.1 s, so it has ended by itself.
    StepSeconds(0.11f);
    EXPECT_FALSE(s->isPlaying());
    s->clip = toneClip("short", 0.05f, 440);
    s->Play();
    s->PlayOneShot(toneClip("shot", 1.0f, 440));
    // One starting frame and five counted ones make 0.083 s: past the 0.05 s clip, well inside the
    // 1 s one-shot.
    Step(6);
    EXPECT_FLOAT_EQ(s->time(), 0.0f) << "the clip played out";
    EXPECT_TRUE(s->isPlaying()) << "the one-shot plays on";
    s->Stop();
    EXPECT_FALSE(s->isPlaying()) << "Stop ends one-shots too";
}

TEST_F(AudioSourceTest, EnablingPlaysOnAwakeAndDisablingFallsSilent) {
    SceneObject* o = SceneObject::Create("o");
    // The object is switched off before the component is added, so that the source is first
    // enabled when its clip is already set.
    o->SetActive(false);
    auto* s = o->AddComponent<AudioSource>();
    s->clip = toneClip("t", 1.0f, 440);
    o->SetActive(true);
    EXPECT_TRUE(s->isPlaying()) << "playOnAwake";
    Step(10);
    o->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying()) << "a source out of the scene stays quiet";
    // With playOnAwake off, reactivating must bring back neither the sound that was cut off nor
    // the Play that was refused.
    s->playOnAwake = false;
    o->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, SoundLogListsEveryStartWithItsFinalPath) {
    PlayedSoundLog& log = world->GetSystem<AudioSystem>()->log();
    SceneObject* service = SceneObject::Create("Service");
    AudioSource* s = MakeSource("beep", toneClip("beep", 1.0f, 440));
    s->volume = 0.25f;
    s->pitch = 1.1f;
    s->Play();
    // The log has to give the path as "Service/beep", so the path cannot be fixed at the moment
    // Play is called.
    s->object().SetParent(service);  // moved after it started, in the same frame
    AudioSource* other = MakeSource("other", nullptr);
    other->volume = 0.5f;
    other->PlayOneShot(toneClip("pop", 0.1f, 440), 0.5f);
    World::Destroy(&other->object());  // gone by the time anyone asks
    Step();
    const Json played = log.Drain();
    // The one-shot's logged volume is the source's 0.5 times the shot's own 0.5. Its path survives
    // although its object was destroyed in the frame it started.
    EXPECT_EQ(played, (Json{{{"clip", "beep"}, {"volume", 0.25}, {"pitch", 1.1}, {"source", "Service/beep"}},
                            {{"clip", "pop"}, {"volume", 0.25}, {"pitch", 1.0}, {"source", "other"}}}));
    EXPECT_EQ(log.Drain(), Json::array()) << "each start is reported once";
}

TEST_F(AudioSourceTest, OutputDataIsThePlayingSamplesScaledByVolume) {
    AudioSource* s = MakeSource("s", rampClip(kRate));
    s->volume = 0.5f;
    std::vector<float> out(4);
    s->GetOutputData(out, 0);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "a stopped source is silent";
    s->Play();
    Step();
    Step(6);  // 0.1 s: frame 4410
    s->GetOutputData(out, 0);
    // The window ends at the current frame: 6 x 735 = 4410, so the four values are ramp samples
    // 4407 to 4410, halved by the volume.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(out[i], 0.5f * (4410 - 3 + i) / kRate, 1e-6f) << i;
    s->GetOutputData(out, 1);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f)) << "a mono clip has no channel 1";
    // Muting silences the tap as well, not only what is heard.
    s->mute = true;
    s->GetOutputData(out, 0);
    EXPECT_EQ(out, std::vector<float>(4, 0.0f));
}

// On a tie the lowest bin wins, since max_element returns the first maximum.
int peakBin(const std::vector<float>& bins) {
    return static_cast<int>(std::max_element(bins.begin(), bins.end()) - bins.begin());
}

TEST_F(AudioSourceTest, SpectrumOfASinePeaksInItsBinAndOfSilenceIsZero) {
    constexpr int kBins = 128;
    std::vector<float> spectrum(kBins);
    // 1 kHz: bin k covers k x 44100 / 256 Hz, so 1000 Hz lies nearest bin 6 (1033.6 Hz).
    AudioSource* s = MakeSource("k", toneClip("1k", 1.0f, 1000.0f));
    s->loop = true;
    s->Play();
    // Nine counted frames put the playhead at sample 6615, so the 256 samples before it are all
    // tone.
    Step(10);
    s->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    EXPECT_EQ(peakBin(spectrum), 6);
    // 1000 Hz falls at 5.8 bins, between 5 and 6, so bin 5 takes a share of the energy too. The
    // comparison therefore uses bins 4 and 8, two away from the peak.
    EXPECT_GT(spectrum[6], 2 * spectrum[4]);
    EXPECT_GT(spectrum[6], 2 * spectrum[8]);

    // On a bin centre the peak reads amplitude x volume: the normalisation the header promises.
    const float centre = 10.0f * kRate / (2 * kBins);
    s->clip = toneClip("centre", 1.0f, centre, 0.8f);
    s->volume = 0.5f;
    s->Play();
    Step(10);
    s->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    EXPECT_EQ(peakBin(spectrum), 10);
    EXPECT_NEAR(spectrum[10], 0.4f, 0.01f);
    EXPECT_LT(spectrum[30], 0.01f);

    // Create makes a silent clip, so the bins have to be exactly zero, not merely small.
    s->clip = AudioClip::Create("silence", kRate, 1, kRate);
    s->Play();
    Step(10);
    s->GetSpectrumData(spectrum, 0, FFTWindow::Rectangular);
    EXPECT_EQ(spectrum, std::vector<float>(kBins, 0.0f));
    s->Stop();
    s->GetSpectrumData(spectrum, 0, FFTWindow::Hanning);
    EXPECT_EQ(spectrum, std::vector<float>(kBins, 0.0f));

    Log::Drain();
    // Filled with ones, so the zeros expected below show that a refused size still clears the
    // caller's buffer.
    std::vector<float> odd(100, 1.0f);
    s->GetSpectrumData(odd, 0, FFTWindow::Rectangular);
    EXPECT_EQ(odd, std::vector<float>(100, 0.0f));
    EXPECT_EQ(Log::Drain().size(), 1u) << "a wrong size is an error in the log";
}

TEST_F(AudioSourceTest, DistanceRolloffCurves) {
    AudioSource* s = MakeSource("s", nullptr);
    s->minDistance = 2;
    s->maxDistance = 10;
    struct Case {
        AudioRolloffMode mode;
        float distance, gain;
    };
    // Linear falls from 1 at minDistance to 0 at maxDistance: at 6 it is (10 - 6) / (10 - 2) =
    // 0.5. Logarithmic is minDistance / distance, 2 / 4 = 0.5 at 4, and stops falling at
    // maxDistance, so at 40 it is still 2 / 10 = 0.2.
    for (const Case& c : {Case{AudioRolloffMode::Linear, 1, 1}, Case{AudioRolloffMode::Linear, 6, 0.5f},
                          Case{AudioRolloffMode::Linear, 10, 0}, Case{AudioRolloffMode::Linear, 50, 0},
                          Case{AudioRolloffMode::Logarithmic, 2, 1}, Case{AudioRolloffMode::Logarithmic, 4, 0.5f},
                          Case{AudioRolloffMode::Logarithmic, 40, 0.2f}}) {
        s->rolloffMode = c.mode;
        EXPECT_NEAR(s->DistanceAttenuation(c.distance), c.gain, 1e-6f)
            << static_cast<int>(c.mode) << " at " << c.distance;
    }
}

// ---- OpenAL (null device) ------------------------------------------------------------------

class AudioOpenALTest : public testing::WorldTest {
protected:
    // Opens the backend by hand and adds the AudioSystem itself, which lets the tests keep a
    // pointer for probing. If the null device does not open, GTEST_SKIP leaves SetUp and the test
    // body does not run, so openal is not used while null.
    void SetUp() override {
        ASSERT_TRUE(kNullDriver);
        WorldTest::SetUp();
        auto backend = std::make_unique<OpenALBackend>();
        std::string error;
        if (!backend->Open(error)) GTEST_SKIP() << "OpenAL's null device does not open: " << error;
        // Has to come before the std::move below, which empties backend.
        openal = backend.get();
        world->AddSystem(std::make_unique<AudioSystem>(std::move(backend)));
    }
    // Not owned: the backend belongs to the AudioSystem in the world and goes when the world does.
    OpenALBackend* openal = nullptr;
};

TEST_F(AudioOpenALTest, SourceSettingsReachOpenAL) {
    SceneObject* ear = SceneObject::Create("Camera");
    ear->AddComponent<AudioListener>();
    SceneObject* o = SceneObject::Create("speaker");
    o->transform().position({6, 0, 0});  // to the listener's right, 6 units away
    auto* s = o->AddComponent<AudioSource>();
    s->clip = toneClip("t", 1.0f, 440);
    s->loop = true;
    s->volume = 0.8f;
    s->pitch = 1.5f;
    s->spatialBlend = 1;
    s->rolloffMode = AudioRolloffMode::Linear;
    s->minDistance = 2;
    s->maxDistance = 10;
    s->Play();
    Step();
    ASSERT_EQ(openal->voiceCount(), 1u);
    const AudioBackend::VoiceId id = s->mainVoice()->backendId;
    auto probe = openal->Probe(id);
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->playing);
    EXPECT_TRUE(probe->looping);
    // At distance 6 the rolloff is (10 - 6) / (10 - 2) = 0.5, and it is already part of the gain.
    EXPECT_NEAR(probe->gain, 0.8f * 0.5f, 1e-5f) << "volume x linear rolloff halfway";
    EXPECT_FLOAT_EQ(probe->pitch, 1.5f);
    // The source is 6 units away but OpenAL gets a position at distance 1: it carries the
    // direction only, as the gain already accounts for distance.
    EXPECT_NEAR(probe->position.x, 1.0f, 1e-5f) << "panned right";

    s->Pause();
    Step();
    EXPECT_TRUE(openal->Probe(id)->paused);
    s->UnPause();
    s->time(0.5f);
    Step();
    probe = openal->Probe(id);
    EXPECT_TRUE(probe->playing);
    // Half a second is frame 22050. The two positions need not match exactly; kResyncSeconds is
    // the drift allowed here.
    EXPECT_NEAR(probe->frame, 0.5 * kRate, OpenALBackend::kResyncSeconds * kRate) << "the seek reached OpenAL";

    s->Stop();
    EXPECT_EQ(openal->voiceCount(), 0u) << "Stop frees the OpenAL source at once";
}

TEST_F(AudioOpenALTest, ChangedSamplesAreUploadedAgainAndOldBuffersFreed) {
    auto clip = AudioClip::Create("rec", kRate, 1, kRate);
    AudioSource* s = SceneObject::Create("s")->AddComponent<AudioSource>();
    s->clip = clip;
    s->Play();
    Step();
    EXPECT_EQ(openal->bufferCount(), 1u);
    const std::vector<float> voice(100, 0.5f);
    // Overwrites the first 100 samples, so the buffer uploaded at the first Play is out of date.
    clip->SetData(voice, 0);
    s->Play();
    Step();
    EXPECT_EQ(openal->bufferCount(), 1u) << "the new samples have a buffer and the old one is gone";
    s->Stop();
    Step();
    // Stop frees the voice but not the buffer, so voices and buffers have separate lifetimes.
    EXPECT_EQ(openal->bufferCount(), 1u) << "an unchanged clip keeps its buffer for the next play";
}

// The engine's clock leads whichever backend renders: the same script reads the same times.
std::vector<float> scriptedRun(AudioBackendKind kind) {
    // A world of its own for each run, so the second starts from the same state as the first.
    World world;
    AddEngineSystems(world, EngineSystemsConfig().WithAudio(kind));
    auto* s = SceneObject::Create("s")->AddComponent<AudioSource>();
    s->clip = toneClip("t", 0.5f, 440);
    std::vector<float> times;
    s->Play();
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 10) s->Pause();
        if (frame == 20) s->UnPause();
        // 14 frames of the clip have played by now: 1 to 9 and 20 to 24. The other 16 take 32
        // frames at half pitch, so the clip ends near frame 56 and the script covers its end too.
        if (frame == 25) s->pitch = 0.5f;
        world.Frame(testing::kFrame);
        // No play time is negative, so -1 marks frames in which the source is paused or finished,
        // and the comparison covers those states as well.
        times.push_back(s->isPlaying() ? s->time() : -1.0f);
    }
    return times;
}

TEST_F(AudioOpenALTest, SameStateWithAndWithoutASoundDevice) {
    // SceneObject::Create takes no world as an argument, so the fixture's world goes first and
    // scriptedRun's is the only one. The openal pointer must not be used after this.
    world.reset();
    // The floats are compared exactly, which can hold only if neither backend's own playback
    // position feeds into the source's time.
    EXPECT_EQ(scriptedRun(AudioBackendKind::OpenAL), scriptedRun(AudioBackendKind::Silent));
}

}  // namespace
}  // namespace roomie
