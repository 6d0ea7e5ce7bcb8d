// The windows of the gameplay menu: promo codes, the rating prompt, settings and the games list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GameTypes.h"
#include "engine/audio/AudioSystems.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineSystems.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/CodesController.h"
#include "game/ui/RateTimer.h"
#include "game/windows/WindowDialog.h"
#include "game/ui/WindowGames.h"
#include "game/windows/WindowInfo.h"
#include "game/ui/WindowSettings.h"
#include "tests/game/ServiceWorldTest.h"

namespace roomie {
namespace {

constexpr float kMenuWindowsFrame = 0.1f;   // seconds; a coarse frame keeps the long timers quick

// Builds the settings and dialog windows with the parts their code reads. Tests that need a
// keypad, a rating timer, an info window or the games list create those themselves.
class MenuWindowsTest : public testing::ServiceWorldTest {
protected:
    void SetUp() override {
        ServiceWorldTest::SetUp();
        settings = MakeWindow<WindowSettings>("Settings Window");
        settings->musicSlider = SceneObject::Create("Music", &settings->object())->AddComponent<Slider>();
        settings->soundsSlider = SceneObject::Create("Sounds", &settings->object())->AddComponent<Slider>();
        settings->versionText = SceneObject::Create("Version", &settings->object())->AddComponent<Text>();
        dialog = MakeWindow<WindowDialog>("Dialog Window");
        dialog->dialogText = SceneObject::Create("Message", &dialog->object())->AddComponent<Text>();
        for (auto* slot : {&dialog->yesBtn, &dialog->noBtn, &dialog->okBtn}) *slot = SceneObject::Create("Button", &dialog->object());
        // The list of opened links belongs to Application and not to this world, so it can already
        // hold links from earlier tests. NewLinks returns what was added after this point.
        linksBefore = Application::openedURLs().size();
    }
    // A keypad whose codes each count their hits.
    CodesController* MakeCodes(const std::vector<std::string>& codes) {
        auto* c = SceneObject::Create("Codes")->AddComponent<CodesController>();
        // `hits` is reset for each new keypad and indexed like `codes`, so hits[1] counts the
        // second code.
        hits.assign(codes.size(), 0);
        for (std::size_t i = 0; i < codes.size(); ++i) {
            c->codeInfos.push_back(CodeInfo{codes[i], {}});
        }
        // Listeners are not copied with an event: add them in place.
        for (std::size_t i = 0; i < codes.size(); ++i) {
            // The listener captures the index by value and reaches the counters through the
            // fixture, so it stays valid after this function returns.
            c->codeInfos[i].event.AddListener([this, i] { ++hits[i]; });
        }
        return c;
    }
    // Presses one key per character; `d - '0'` turns '4' into 4, so the string must hold digits
    // only.
    void Type(CodesController* c, const std::string& digits) {
        for (char d : digits) c->btn_InputCode(d - '0');
    }
    std::vector<std::string> NewLinks() const {
        const auto& all = Application::openedURLs();
        return {all.begin() + static_cast<long>(linksBefore), all.end()};
    }

    WindowSettings* settings = nullptr;
    WindowDialog* dialog = nullptr;
    std::vector<int> hits;
    std::size_t linksBefore = 0;
};

TEST_F(MenuWindowsTest, ACodeIsRecognisedAsSoonAsItsLastDigitFollowsWrongOnes) {
    CodesController* c = MakeCodes({"4711", "2024"});
    settings->Open();
    // The entry now ends in "9471", not "4711". One more 1 makes it "994711", whose last four
    // digits match, so codes are compared with the end of the entry and not with the whole of it.
    Type(c, "99471");
    EXPECT_EQ(hits[0], 0);
    EXPECT_EQ(c->codeString, "99471");
    Type(c, "1");
    EXPECT_EQ(hits, (std::vector<int>{1, 0}));
    EXPECT_EQ(c->codeString, "");
    EXPECT_FALSE(settings->object().activeSelf());   // a code closes the settings
    // The entry was emptied by the first match, so the second code starts from nothing, and its
    // hit leaves the first counter at 1.
    Type(c, "2024");
    EXPECT_EQ(hits, (std::vector<int>{1, 1}));
}

TEST_F(MenuWindowsTest, TheEntryStartsOverPastTwentyDigitsButThe21stCanCompleteACode) {
    struct Case {
        std::string typed;
        std::string left;     // the entry afterwards
        int recognised;
    };
    // The last row fixes the order of the checks: after nineteen 1s, the 9 is digit 20 and the 8
    // is digit 21. The code has to be matched before the length limit empties the entry, or "98"
    // would be lost.
    const std::vector<Case> cases = {
        {std::string(20, '1'), std::string(20, '1'), 0},   // exactly 20 stays
        {std::string(21, '1'), "", 0},                     // the 21st empties it
        {std::string(21, '1') + "3", "3", 0},              // and the next digit starts anew
        {std::string(19, '1') + "98", "", 1},              // digits 20 and 21 finish "98"
    };
    for (const Case& k : cases) {
        CodesController* c = MakeCodes({"98"});
        Type(c, k.typed);
        EXPECT_EQ(c->codeString, k.left) << k.typed;
        EXPECT_EQ(hits[0], k.recognised) << k.typed;
        // Removes the row's keypad at once, so one keypad exists at a time.
        World::DestroyImmediate(&c->object());
    }
}

TEST_F(MenuWindowsTest, AnOutfitCodeMakesTheProductOwned) {
    // The code methods are called directly, as a recognised code's event would call them, so no
    // keypad entries are needed.
    auto* c = SceneObject::Create("Codes")->AddComponent<CodesController>();
    EXPECT_FALSE(SaveManager::IsProductBought("outfit.scary"));
    c->CODE_BuyScarySkin();
    c->CODE_BuyUaSkin();
    EXPECT_TRUE(SaveManager::IsProductBought("outfit.scary"));
    EXPECT_TRUE(SaveManager::IsProductBought("outfit.ua"));
}

TEST_F(MenuWindowsTest, TheClearingCodeWipesTheStoreSaysSoAndQuits) {
    auto* c = SceneObject::Create("Codes")->AddComponent<CodesController>();
    // Stores a balance and the rated flag, so that there is something for the code to wipe.
    SaveManager::coinsCount(500);
    SaveManager::gameRated(true);
    SceneObject* infoObject = SceneObject::Create("Info Window");
    SceneObject::Create("Panel", infoObject);
    auto* info = infoObject->AddComponent<WindowInfo>();
    info->infoText = SceneObject::Create("Message", infoObject)->AddComponent<Text>();
    // The window starts switched off and is never handed to the controller, so CODE_ClearPrefs
    // must find an inactive window by itself and open it.
    infoObject->SetActive(false);
    c->CODE_ClearPrefs();
    EXPECT_FALSE(Prefs::HasKey("coinsCount"));
    EXPECT_FALSE(SaveManager::gameRated());
    EXPECT_TRUE(info->object().activeSelf());
    EXPECT_EQ(info->infoText->text, CodesController::kPrefsCleared);
    // Quitting is a request recorded on the world, which is why the window and the store can still
    // be checked after it.
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(MenuWindowsTest, TheRatingQuestionComesAfterTheDelayAndAgainAfterNoCountedFromWhenItShowed) {
    auto* rate = SceneObject::Create("Rate Timer")->AddComponent<RateTimer>();
    ASSERT_FLOAT_EQ(rate->secondsToLikeQuestion, 300);
    // Runs frames until the dialog opens and returns the seconds waited. The 1000 s limit ends the
    // loop when no question comes, so a result near 1000 means it was never asked.
    auto stepUntilAsked = [&] {
        float waited = 0;
        while (!dialog->object().activeSelf() && waited < 1000) {
            world->Frame(kMenuWindowsFrame);
            waited += kMenuWindowsFrame;
        }
        return waited;
    };
    // The tolerance of 0.15 s covers one 0.1 s frame and the rounding from adding up some 3000 of
    // them.
    EXPECT_NEAR(stepUntilAsked(), 300.1f, 0.15f);   // the first frame past 300 s
    EXPECT_EQ(dialog->dialogText->text, RateTimer::kLikeQuestion);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);          // asking does not stop the game
    for (int i = 0; i < 100; ++i) world->Frame(kMenuWindowsFrame);   // 10 s before the answer
    dialog->_NO_();
    // 10 s of the new 300 s delay had already passed while the dialog was open, which leaves 290
    // s. Counting from the answer would give 300.
    EXPECT_NEAR(stepUntilAsked(), 290.1f, 0.15f);   // counted from the showing, not the answer

    // Yes to the first question puts the second one into the same dialog, which therefore stays
    // open. Yes to the second stores the rating, opens the store link and closes it.
    dialog->_YES_();
    EXPECT_TRUE(dialog->object().activeSelf());
    EXPECT_EQ(dialog->dialogText->text, RateTimer::kRateQuestion);
    dialog->_YES_();
    EXPECT_TRUE(SaveManager::gameRated());
    const auto links = NewLinks();
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].find("?id=" + Application::identifier()), std::string::npos);
    EXPECT_FALSE(dialog->object().activeSelf());
    // Waiting to the loop's limit covers more than three full delays of 300 s. The bound is 999 to
    // leave room for rounding in the sum.
    EXPECT_GT(stepUntilAsked(), 999);   // rated: never again
}

TEST_F(MenuWindowsTest, SettingsShowStoredVolumesAndApplyTheSlidersAtOnce) {
    settings->Open();
    EXPECT_FLOAT_EQ(settings->musicSlider->value, 0.5f);
    EXPECT_FLOAT_EQ(settings->soundsSlider->value, 0.5f);
    EXPECT_EQ(settings->versionText->text, "ver. " + Application::version());
    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    SoundManager::Instance()->music = music;
    // The sliders are set without notifying, so nothing is applied until UpdateVolumes is called
    // on the next lines.
    settings->musicSlider->SetValueWithoutNotify(0.2f);
    settings->soundsSlider->SetValueWithoutNotify(0.9f);
    settings->UpdateVolumes();
    EXPECT_FLOAT_EQ(SaveManager::musicVolume(), 0.2f);
    EXPECT_FLOAT_EQ(SaveManager::soundsVolume(), 0.9f);
    // The stored volume is the slider's own value, while the audio source plays it scaled by
    // maxMusicVolume.
    EXPECT_FLOAT_EQ(music->volume, 0.2f * SoundManager::Instance()->maxMusicVolume);
    settings->Close();
    // The music slider still holds 0.2 while the store now says 0.7. If opening the window saved
    // the sliders before reading the store, the 0.7 would be overwritten.
    SaveManager::musicVolume(0.7f);
    settings->Open();   // a later opening reads the stored values without storing the old ones
    EXPECT_FLOAT_EQ(settings->musicSlider->value, 0.7f);
    EXPECT_FLOAT_EQ(SaveManager::soundsVolume(), 0.9f);
}

TEST_F(MenuWindowsTest, LinksAreEscapedAndCarryTheIdentifier) {
    // A space becomes %20 and not a plus sign, and a real plus becomes %2B, so the two cannot be
    // confused. Dots and letters pass unchanged, and a character outside ASCII is escaped byte by
    // byte, here two bytes for one letter.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"com.roomie.plushroom", "com.roomie.plushroom"},
        {"a b+c", "a%20b%2Bc"},
        {"x&y=z/?", "x%26y%3Dz%2F%3F"},
        {"\xD0\xAF", "%D0%AF"},   // UTF-8 bytes
    };
    for (const auto& [raw, escaped] : cases) EXPECT_EQ(settings->MyEscapeURL(raw), escaped) << raw;
    settings->BUTTON_OpenOtherGames();
    settings->_OpenTikTok_();
    const auto links = NewLinks();
    // Each button opens exactly one link, and the second also records that it was used.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].rfind("https://", 0), 0u);
    EXPECT_TRUE(SaveManager::tikTikOpened());
}

TEST_F(MenuWindowsTest, OnlyGamesOneAndTwoLoadAScene) {
    std::vector<std::string> loads;
    // This loader replaces real scene loading: it notes the requested name and reports success.
    world->SetSceneLoader([&](const std::string& name, SceneObject&, std::string&) {
        loads.push_back(name);
        return true;
    });
    auto* games = MakeWindow<WindowGames>("Games Window");
    games->object().SetActive(true);
    // Game 3 is asked for first, so if it did start a load, its name would show up in `loads` as
    // well and fail the final comparison.
    games->BUTTON_OpenGame(3);
    games->BUTTON_OpenGame(1);
    world->Frame(0.15f);
    EXPECT_TRUE(loads.empty());   // 0.2 s later, not at once
    // The time since the press grows from 0.15 s to 0.25 s and then 0.35 s, past the 0.2 s delay.
    // The exact match on `loads` also shows that the scene is loaded once and not again on the
    // later frame.
    world->Frame(0.1f);
    world->Frame(0.1f);
    EXPECT_EQ(loads, std::vector<std::string>{"Game1"});
}

}  // namespace
}  // namespace roomie
