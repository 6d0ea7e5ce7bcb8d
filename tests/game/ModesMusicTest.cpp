// The music player: the pack of Simple songs, stepping with its wrap-arounds and the crossed
// control buttons, songs by name, pausing, other clips on the source, and the pause icon.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Assets.h"
#include "engine/platform/EngineSystems.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/SoundManager.h"
#include "game/modes/MusicPlayer.h"
#include "game/modes/MusicPlayerControl.h"

namespace roomie {
namespace {

// Checks the music player and its control buttons against a silent audio source. Songs fills the
// player's list and runs its first frame; after that the tests call the player, the control or the
// sound service and read the outcome from the source. All three act on that one source, which is
// why its clip, position and playing state are what the tests compare.
constexpr float kModesMusicFrame = 0.02f;  // seconds: one physics step a frame

// The name is relative to Sounds/ and keeps its folder, as in "music/Simple1", while the loaded
// clip's own name() is the bare "Simple1".
std::shared_ptr<AudioClip> Clip(const std::string& name) { return Assets::TryLoad<AudioClip>("Sounds/" + name); }

// The filter keeps the order of the list: of Simple, Censored, Simple and Instrumental the first
// and third remain, A and then C. It needs neither a World nor a player, so this test stands
// outside the fixture.
TEST(MusicPlayerPack, OnlySimpleSongsInTheirOrder) {
    const std::vector<MusicElement> songs = {{"A", Clip("music/Simple1"), SongType::Simple},
                                             {"B", Clip("music/Funky1"), SongType::Censored},
                                             {"C", Clip("music/Simple2"), SongType::Simple},
                                             {"D", Clip("music/Chill1"), SongType::Instrumental}};
    const auto pack = MusicPlayer::SimpleSongs(songs);
    ASSERT_EQ(pack.size(), 2u);
    EXPECT_EQ(pack[0].engName, "A");
    EXPECT_EQ(pack[1].engName, "C");
}

class ModesMusicTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAllTypes();
        world = std::make_unique<World>();
        AddEngineSystems(*world, EngineSystemsConfig().WithAudio(AudioBackendKind::Silent));
        auto* sound = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
        source = SceneObject::Create("Music", &sound->object())->AddComponent<AudioSource>();
        sound->music = source;
        player = SceneObject::Create("Music Player")->AddComponent<MusicPlayer>();
        SceneObject* controls = SceneObject::Create("Controls");
        control = controls->AddComponent<MusicPlayerControl>();
        control->pauseIcon = SceneObject::Create("Icon", controls)->AddComponent<Image>();
        control->spritePause = Assets::TryLoad<Sprite>("Textures/icon_pause");
        control->spritePlay = Assets::TryLoad<Sprite>("Textures/icon_play");
        // SetUp ends without running a frame, so a test calls Songs, even with an empty list, to
        // get the player started.
        Log::Drain();
    }
    // The songs go in before the player's first frame, as scene data does.
    void Songs(const std::vector<std::string>& clips) {
        for (const std::string& c : clips) player->songs.push_back({c, Clip(c), SongType::Simple});
        world->Frame(kModesMusicFrame);
    }
    // A source with no clip yet reads as an empty name.
    std::string OnSource() const { return source->clip ? source->clip->name() : ""; }
    // The pause sprite stands for music that is playing, the play sprite for music that is
    // stopped.
    bool ShowsPause() const { return control->pauseIcon->sprite == control->spritePause; }

    std::unique_ptr<World> world;
    AudioSource* source = nullptr;
    MusicPlayer* player = nullptr;
    MusicPlayerControl* control = nullptr;
};

TEST_F(ModesMusicTest, SteppingWrapsAtBothEndsAndTheControlsStepTheOtherWay) {
    Songs({"music/Simple1", "music/Simple2", "music/Funky1"});
    enum class Step { Next, Prev, NextButton, PrevButton };
    struct Case {
        int from;
        Step step;
        int to;
        const char* what;
    };
    // The button cases start from the middle song, so the crossed directions show without a wrap:
    // from 1 the next button goes back to 0 and the previous button on to 2.
    const Case cases[] = {
        {2, Step::Next, 0, "NextSong from the last"},
        {0, Step::Prev, 2, "PrevSong from the first"},
        {0, Step::Next, 1, "NextSong"},
        {1, Step::NextButton, 0, "the next button"},
        {1, Step::PrevButton, 2, "the previous button"},
    };
    const std::vector<std::string> clips = {"Simple1", "Simple2", "Funky1"};
    for (const Case& c : cases) {
        // Sets the index alone; the source still holds the clip of the case before. No case ends
        // on that same clip, so a step that failed to load its song would show.
        player->currentSongNum = c.from;
        switch (c.step) {
            case Step::Next: player->NextSong(); break;
            case Step::Prev: player->PrevSong(); break;
            case Step::NextButton: control->_NextSong_(); break;
            case Step::PrevButton: control->_PrevSong_(); break;
        }
        EXPECT_EQ(player->currentSongNum, c.to) << c.what;
        EXPECT_EQ(OnSource(), clips[c.to]) << c.what;
        EXPECT_TRUE(source->isPlaying()) << c.what;
    }
}

TEST_F(ModesMusicTest, AnEmptyPackDoesNothing) {
    Songs({});
    // A clip from outside the pack shows whether the calls below leave the source alone.
    source->clip = Clip("dance/Dance1");
    source->Play();
    player->NextSong();
    player->PrevSong();
    player->PlayRandomMusic();
    EXPECT_EQ(player->currentSongNum, 0);
    EXPECT_EQ(OnSource(), "Dance1");
    // PauseToggle returns the state it leaves behind: true when music plays, false when it is
    // paused.
    EXPECT_FALSE(player->PauseToggle()) << "nothing to load: the clip already there pauses";
}

TEST_F(ModesMusicTest, ANameMatchingNoSongOrTwoLogsAnErrorAndLeavesTheSourceAlone) {
    // Simple2 is listed twice: a name must match exactly one song, so two matches fail just as
    // none does.
    Songs({"music/Simple1", "music/Simple2", "music/Simple2"});
    player->PlayMusic(0);
    for (const char* name : {"music/Chill1", "music/Simple2"}) {
        // The explicit std::string selects the lookup by name; PlayMusic is also called with an
        // index and with a clip.
        player->PlayMusic(std::string(name));
        EXPECT_EQ(OnSource(), "Simple1") << name;
        // Draining on each pass empties the log for the next name, so each failed lookup must log
        // its own single line.
        const auto lines = Log::Drain();
        ASSERT_EQ(lines.size(), 1u) << name;
        EXPECT_EQ(lines[0].level, LogLevel::Error) << name;
    }
    player->PlayMusic(std::string("music/Simple1"));
    EXPECT_EQ(OnSource(), "Simple1");
    EXPECT_TRUE(Log::Drain().empty());
}

TEST_F(ModesMusicTest, SteppingOntoTheClipAlreadyOnTheSourceLeavesItAsItIs) {
    // With one song, NextSong wraps from 0 to 0 and so lands on the clip that is already loaded.
    Songs({"music/Simple1"});
    // The first toggle loads and plays the song, the frame lets it run on, and the second toggle
    // pauses it there.
    player->PauseToggle();
    world->Frame(kModesMusicFrame);
    player->PauseToggle();  // paused
    const float at = source->time();
    player->NextSong();
    EXPECT_FALSE(source->isPlaying()) << "not un-paused";
    EXPECT_FLOAT_EQ(source->time(), at) << "not restarted";
}

TEST_F(ModesMusicTest, PauseToggleLoadsTheCurrentSongIntoAnEmptySource) {
    Songs({"music/Simple1", "music/Simple2"});
    // Song 1 rather than 0, so that loading the first song regardless of the index would fail.
    player->currentSongNum = 1;
    EXPECT_TRUE(player->PauseToggle());
    EXPECT_EQ(OnSource(), "Simple2");
}

TEST_F(ModesMusicTest, AnotherClipPausesAndResumesUntilTheNextSongReplacesIt) {
    Songs({"music/Simple1", "music/Simple2"});
    player->PlayMusic(Clip("dance/Dance3"));
    // Ten frames of 0.02 seconds are about 0.2 seconds of play, far above the tolerance of 1e-4,
    // so a clip that started over would fail the check.
    for (int i = 0; i < 10; ++i) world->Frame(kModesMusicFrame);
    const float at = source->time();
    EXPECT_FALSE(player->PauseToggle());
    EXPECT_TRUE(player->PauseToggle());
    EXPECT_EQ(OnSource(), "Dance3");
    EXPECT_NEAR(source->time(), at, 1e-4f) << "resumed where it stopped";
    // Playing a clip from outside the list leaves the current song at 0, so the next one is song
    // 1, Simple2.
    player->NextSong();
    EXPECT_EQ(OnSource(), "Simple2");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(ModesMusicTest, TheIconFollowsThePlayingStateWithinOnePhysicsStep) {
    Songs({"music/Simple1"});
    control->_PausePlay_();
    EXPECT_TRUE(ShowsPause());
    // This pause does not come through the control, so the icon needs a frame to catch up. A press
    // of the control's own button shows at once, as the checks with no frame in between require.
    SoundManager::Instance()->PauseMusic();  // as a dance does
    world->Frame(kModesMusicFrame);
    EXPECT_FALSE(ShowsPause());
    SoundManager::Instance()->UnPauseMusic();
    world->Frame(kModesMusicFrame);
    EXPECT_TRUE(ShowsPause());
    control->_PausePlay_();
    EXPECT_FALSE(ShowsPause());
}

}  // namespace
}  // namespace roomie
