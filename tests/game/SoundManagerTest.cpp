// The sound service: one-shots at the saved volume on temporary children, the button sounds, the
// music volume at start-up, and the fixed sounds by resource path.
#include <gtest/gtest.h>

#include <memory>

#include "app/GameTypes.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"

namespace roomie {
namespace {

constexpr float kSoundManagerFrame = 1.0f / 60.0f;  // seconds

// The sample count is length times rate, cut to a whole number: 2.5 s gives 110250 samples. Only
// the name and length matter to these tests.
std::shared_ptr<AudioClip> silentClip(const std::string& name, float seconds) {
    constexpr int kRate = 44100;
    return AudioClip::Create(name, static_cast<int>(seconds * kRate), 1, kRate);
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        // Prefs is handed a pointer to the fixture's own store. GoogleTest builds a new fixture
        // for each test, so a volume or switch saved by one test can't reach the next.
        Prefs::Install(&store);
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
        service = SceneObject::Create("Sound")->AddComponent<SoundManager>();
    }
    void TearDown() override {
        // The world goes first, while the store is still installed. Clearing the pointer
        // afterwards keeps Prefs from pointing at a store that dies with the fixture.
        world.reset();
        Prefs::Install(nullptr);
    }
    // Runs whole frames until world time reaches the target. The small slack keeps rounding from
    // adding a frame: 0.1 s is 6 frames, not 7.
    void StepSeconds(double seconds) {
        const double end = world->time().time + seconds - 1e-6;
        while (world->time().time < end) world->Frame(kSoundManagerFrame);
    }
    // Null means no child or more than one, so a non-null result also proves that exactly one
    // sound was started.
    AudioSource* OnlyOneShot() const {
        if (service->object().childCount() != 1) return nullptr;
        return service->object().child(0)->GetComponent<AudioSource>();
    }
    PrefsStore store;
    std::unique_ptr<World> world;
    SoundManager* service = nullptr;
};

TEST_F(SoundManagerTest, PlayClipPlaysOnAChildNamedAfterTheClipAtTheSavedVolume) {
    SaveManager::soundsVolume(0.8f);
    service->PlayClip(silentClip("boing", 2.5f), 0.5f, 1.2f);
    AudioSource* s = OnlyOneShot();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->object().name(), "boing");
    // The saved 0.8 times the call's 0.5 gives 0.4, so ignoring either factor would fail here.
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    EXPECT_FLOAT_EQ(s->pitch, 1.2f);
    EXPECT_EQ(s->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_TRUE(s->isPlaying());
    world->Frame(kSoundManagerFrame);
    EXPECT_EQ(world->GetSystem<AudioSystem>()->log().Drain(),
              (Json{{{"clip", "boing"}, {"volume", 0.4}, {"pitch", 1.2}, {"source", "Sound/boing"}}}));
}

TEST_F(SoundManagerTest, TheTemporaryObjectGoesOneSecondAfterTheClip) {
    service->PlayClip(silentClip("boing", 2.5f), 1, 1);
    // The Ref turns false once its object is destroyed; a raw pointer would dangle at the second
    // check.
    const Ref<SceneObject> temp(service->object().child(0));
    // The clip's 2.5 s plus 1 s puts the removal at 3.5 s, so the two steps stop just before it
    // and on it.
    StepSeconds(3.4);
    EXPECT_TRUE(temp) << "still there at 3.4 s";
    StepSeconds(0.1);
    EXPECT_FALSE(temp) << "gone at 3.5 s";
    EXPECT_EQ(service->object().childCount(), 0);
}

TEST_F(SoundManagerTest, MissingClipOrSoundsOffPlayNothing) {
    // The null clip is tried while sounds are still on, and the switch is then tried with a real
    // clip, so each cause is tested alone.
    service->PlayClip(nullptr, 1, 1);
    SaveManager::soundsOn(false);
    service->PlayClip(silentClip("boing", 1), 1, 1);
    world->Frame(kSoundManagerFrame);
    EXPECT_EQ(service->object().childCount(), 0);
    EXPECT_EQ(world->GetSystem<AudioSystem>()->log().Drain(), Json::array());
}

// Volume zero is not the same as sounds off: the child is still made and its source runs, only at
// volume 0.
TEST_F(SoundManagerTest, ZeroSoundsVolumeStillPlaysSilently) {
    SaveManager::soundsVolume(0);
    service->PlayClip(silentClip("boing", 1), 1, 1);
    AudioSource* s = OnlyOneShot();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->volume, 0.0f);
}

TEST_F(SoundManagerTest, ButtonClickIsHigherWhenTurningOff) {
    service->buttonSound = silentClip("modeButton", 0.2f);
    service->clickSound = silentClip("click", 0.2f);
    service->ButtonClick(true);
    service->ButtonClick(false);
    service->Click();
    world->Frame(kSoundManagerFrame);
    const Json played = world->GetSystem<AudioSystem>()->log().Drain();
    ASSERT_EQ(played.size(), 3u);
    EXPECT_EQ(played[0]["clip"], "modeButton");
    EXPECT_EQ(played[0]["pitch"], 1.0);
    EXPECT_EQ(played[1]["clip"], "modeButton");
    // This compares with the double 1.1. A float 1.1 merely widened to double would differ, so the
    // logged number has to be the plain decimal.
    EXPECT_EQ(played[1]["pitch"], 1.1);
    EXPECT_EQ(played[2]["clip"], "click");
    EXPECT_EQ(played[2]["pitch"], 1.0);
}

TEST_F(SoundManagerTest, MusicVolumeIsSavedVolumeTimesMaximumFromStartUp) {
    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = silentClip("Simple1", 30);
    music->loop = true;
    // The source, the maximum and the saved volume must all be set before the first frame, because
    // Start applies them then: 0.5 * 0.6 = 0.3.
    service->music = music;
    service->maxMusicVolume = 0.6f;
    SaveManager::musicVolume(0.5f);
    world->Frame(kSoundManagerFrame);  // Start runs before the first frame's updates
    EXPECT_FLOAT_EQ(music->volume, 0.3f);
    SaveManager::musicVolume(1);
    EXPECT_FLOAT_EQ(music->volume, 0.3f) << "later changes wait for UpdateMusicVolume";
    // Saving a volume doesn't touch the source; this call applies it again, giving 1 * 0.6 = 0.6.
    service->UpdateMusicVolume();
    EXPECT_FLOAT_EQ(music->volume, 0.6f);

    music->Play();
    service->PlayClip(silentClip("boing", 1), 1, 1);
    service->PauseMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(OnlyOneShot()->isPlaying()) << "one-shots are not music";
    world->Frame(kSoundManagerFrame);
    service->UnPauseMusic();
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, AServiceMadeOnFirstUseHasNoMusicAndStillStarts) {
    // Resetting first destroys the old world before the new one is built; assignment alone would
    // let both exist for a moment. The fixture's service pointer is stale from here on, so the
    // test uses only what Instance returns.
    world.reset();
    world = std::make_unique<World>();
    AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
    SoundManager* made = SoundManager::Instance();
    ASSERT_NE(made, nullptr);
    world->Frame(kSoundManagerFrame);
    made->PauseMusic();
    made->UnPauseMusic();
    EXPECT_FALSE(made->music);
}

TEST_F(SoundManagerTest, FixedSoundsPlayByResourcePath) {
    SoundManager::PlaySound("Sounds/tick1");
    SoundManager::PlaySound("Sounds/chwak", 0.8f);
    // An unknown path is skipped without a log entry, which is why three calls leave two.
    SoundManager::PlaySound("Sounds/noSuchSound");
    world->Frame(kSoundManagerFrame);
    const Json played = world->GetSystem<AudioSystem>()->log().Drain();
    ASSERT_EQ(played.size(), 2u) << played.dump();
    EXPECT_EQ(played[0]["clip"], "tick1");
    EXPECT_EQ(played[1]["clip"], "chwak");
    EXPECT_EQ(played[1]["pitch"], 0.8);
}

TEST_F(SoundManagerTest, ScenesCanBindEveryOperation) {
    const TypeInfo& type = TypeRegistry::Of<SoundManager>();
    for (const char* m : {"PlayClip", "UpdateMusicVolume", "PauseMusic", "UnPauseMusic", "Click", "ButtonClick",
                          "PlayResource"})
        EXPECT_TRUE(type.HasMethod(m)) << m;
    std::vector<std::string> fields;
    for (const FieldInfo& f : type.fields) fields.push_back(f.name);
    // The list must match exactly and in order, so adding, renaming or moving a registered field
    // fails here, while extra methods would pass the loop above.
    EXPECT_EQ(fields, (std::vector<std::string>{"music", "buttonSound", "clickSound", "maxMusicVolume"}));
}

}  // namespace
}  // namespace roomie
