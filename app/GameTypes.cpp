/*
 * Puts the engine's own types and the game's behaviour types into the type registry, through one
 * public function that runs a fixed sequence of private group functions. The desktop start, the
 * browser start and the main room benchmark hand that function to the engine through its
 * configuration instead of calling it themselves. Control goes to the engine's types first, then
 * through the groups one after another; a flag kept for the whole process turns repeated calls
 * into no-ops. Adding a type takes its header above and one line in a group, and a new group also
 * needs its own call in the public function.
 */
#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ads/AdsManager.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterRagdoll.h"
#include "game/props/CharacterScale.h"
#include "game/character/FaceExpression.h"
#include "game/character/FacePatch.h"
#include "game/core/SoundManager.h"
#include "game/extras/FPSCounter.h"
#include "game/extras/LampSwitch.h"
#include "game/extras/SafeArea.h"
#include "game/extras/SaveTexture.h"
#include "game/extras/Screenshot.h"
#include "game/extras/SwipeDetector.h"
#include "game/extras/TileSetter.h"
#include "game/extras/WallMoving.h"
#include "game/feedback/BestScoreBadge.h"
#include "game/feedback/CoinFlight.h"
#include "game/feedback/DailyGift.h"
#include "game/feedback/FirstRunHints.h"
#include "game/feedback/PropKeeper.h"
#include "game/feedback/RagdollKeeper.h"
#include "game/feedback/PurchaseSparkle.h"
#include "game/feedback/RunSummary.h"
#include "game/feedback/SessionCoins.h"
#include "game/feedback/TouchReactions.h"
#include "game/minigames/punch/CrackImage.h"
#include "game/minigames/punch/Fight.h"
#include "game/minigames/punch/GameController2.h"
#include "game/minigames/punch/GoalPoint.h"
#include "game/minigames/punch/Point.h"
#include "game/minigames/punch/RisingLabel.h"
#include "game/minigames/stick/BackgroundScaling.h"
#include "game/minigames/stick/BalanceLabel.h"
#include "game/minigames/stick/BestScoreLabel.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/LabelPop.h"
#include "game/minigames/stick/OnClick.h"
#include "game/minigames/stick/PlayerController.h"
#include "game/minigames/stick/Rotator.h"
#include "game/minigames/stick/Stand.h"
#include "game/minigames/stick/StandSpawner.h"
#include "game/minigames/stick/StickController.h"
#include "game/minigames/stick/StickHint.h"
#include "game/minigames/stick/StickSoundManager.h"
#include "game/minigames/stick/WindowGameOver.h"
#include "game/modes/BoxingGlove.h"
#include "game/modes/BoxingPoint.h"
#include "game/modes/ModeBoxing.h"
#include "game/modes/ModeDance.h"
#include "game/modes/ModeMain.h"
#include "game/modes/ModeRagdoll.h"
#include "game/modes/RagdollLift.h"
#include "game/modes/MoveButton.h"
#include "game/modes/MusicPlayer.h"
#include "game/modes/MusicPlayerControl.h"
#include "game/modes/PunchTrigger.h"
#include "game/modes/WindowMoves.h"
#include "game/props/Bomb.h"
#include "game/props/BombBlast.h"
#include "game/props/DragRigidbody.h"
#include "game/props/ImpactDust.h"
#include "game/props/Movable.h"
#include "game/props/RoomBounds.h"
#include "game/props/Scalable.h"
#include "game/room/Button3D.h"
#include "game/room/GrabController.h"
#include "game/room/Hand.h"
#include "game/room/ScaleButtonsLook.h"
#include "game/room/MainController.h"
#include "game/room/Mode.h"
#include "game/shop/CategoryButton.h"
#include "game/shop/ClothCheck.h"
#include "game/shop/ClothElement.h"
#include "game/shop/ClothPair.h"
#include "game/shop/ClothesController.h"
#include "game/shop/DecorController.h"
#include "game/shop/Outfit.h"
#include "game/shop/OutfitChanger.h"
#include "game/shop/ShopPanel.h"
#include "game/shop/WindowShop.h"
#include "game/shop/WindowShopClothes.h"
#include "game/shop/WindowShopDecor.h"
#include "game/windows/GUIWindow.h"
#include "game/ui/CodesController.h"
#include "game/ui/RateTimer.h"
#include "game/ui/WindowAds.h"
#include "game/ui/WindowCoinShop.h"
#include "game/ui/WindowGames.h"
#include "game/ui/WindowSettings.h"
#include "game/windows/WindowDialog.h"
#include "game/ui/WindowGameplay.h"
#include "game/windows/WindowInfo.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/SpectrumController.h"

namespace roomie {
namespace {

// One function per folder of game/, one line per behaviour type.
void registerCore() { TypeRegistry::Register<SoundManager>(); }

// The order comes from these explicit calls, not from static initialisers, whose order across
// source files the language leaves open.
void registerRoom() {
    TypeRegistry::Register<Mode>();
    TypeRegistry::Register<MainController>();
    TypeRegistry::Register<Button3D>();
    TypeRegistry::Register<GrabController>();
    TypeRegistry::Register<Hand>();
    TypeRegistry::Register<ScaleButtonsLook>();
}

void registerCharacter() {
    TypeRegistry::Register<CharacterAnimation>();
    TypeRegistry::Register<CharacterFace>();
    TypeRegistry::Register<CharacterRagdoll>();
    TypeRegistry::Register<CharacterJump>();
    // The header of this one lies in game/props, yet it is registered with the character types.
    // Look for it here when changing the props group, and do not add a second line there.
    TypeRegistry::Register<CharacterScale>();
    TypeRegistry::Register<FacePatch>();
    TypeRegistry::Register<FaceExpression>();
}

// This group follows the folder game/modes, so it also holds the buttons, triggers and music
// controls that live beside the modes themselves.
void registerModes() {
    TypeRegistry::Register<ModeMain>();
    TypeRegistry::Register<ModeRagdoll>();
    TypeRegistry::Register<RagdollLift>();
    TypeRegistry::Register<ModeBoxing>();
    // Despite the name, this type and the boxing ones after it belong to game/modes; the punch
    // minigame has its own group, registerPunch.
    TypeRegistry::Register<PunchTrigger>();
    TypeRegistry::Register<BoxingGlove>();
    TypeRegistry::Register<BoxingPoint>();
    TypeRegistry::Register<ModeDance>();
    TypeRegistry::Register<MoveButton>();
    TypeRegistry::Register<WindowMoves>();
    TypeRegistry::Register<MusicPlayer>();
    TypeRegistry::Register<MusicPlayerControl>();
}

void registerProps() {
    TypeRegistry::Register<Scalable>();
    TypeRegistry::Register<Movable>();
    TypeRegistry::Register<DragRigidbody>();
    TypeRegistry::Register<Bomb>();
    TypeRegistry::Register<BombBlast>();
    TypeRegistry::Register<ImpactDust>();
    TypeRegistry::Register<RoomBounds>();
}

void registerExtras() {
    TypeRegistry::Register<TileSetter>();
    TypeRegistry::Register<WallMoving>();
    TypeRegistry::Register<SwipeDetector>();
    TypeRegistry::Register<SafeArea>();
    TypeRegistry::Register<FPSCounter>();
    TypeRegistry::Register<SaveTexture>();
    TypeRegistry::Register<Screenshot>();
    TypeRegistry::Register<LampSwitch>();
}

// The shop's windows are registered here with the rest of their folder, not in registerUi, so a
// window type has to be looked up by its folder and not by its Window prefix.
void registerShop() {
    TypeRegistry::Register<ClothesController>();
    TypeRegistry::Register<DecorController>();
    TypeRegistry::Register<Outfit>();
    TypeRegistry::Register<OutfitChanger>();
    TypeRegistry::Register<ClothElement>();
    TypeRegistry::Register<ClothCheck>();
    TypeRegistry::Register<ClothPair>();
    TypeRegistry::Register<ShopPanel>();
    TypeRegistry::Register<CategoryButton>();
    TypeRegistry::Register<WindowShop>();
    TypeRegistry::Register<WindowShopClothes>();
    TypeRegistry::Register<WindowShopDecor>();
}

void registerVoice() {
    TypeRegistry::Register<AudioRecorder>();
    TypeRegistry::Register<SpectrumController>();
}

// Covers two folders, game/ui and game/windows, which is why there is no separate group for the
// latter.
void registerUi() {
    // This type and the next two come from game/windows; the remaining ones in the group come from
    // game/ui.
    TypeRegistry::Register<GUIWindow>();
    TypeRegistry::Register<WindowInfo>();
    TypeRegistry::Register<WindowDialog>();
    TypeRegistry::Register<WindowGameplay>();
    TypeRegistry::Register<WindowSettings>();
    TypeRegistry::Register<WindowGames>();
    TypeRegistry::Register<WindowCoinShop>();
    // Grouped by its folder, game/ui; registerAds holds only the manager from game/ads.
    TypeRegistry::Register<WindowAds>();
    TypeRegistry::Register<CodesController>();
    TypeRegistry::Register<RateTimer>();
}

void registerAds() { TypeRegistry::Register<AdsManager>(); }

// The minigames have no common group: each subfolder of game/minigames gets its own, this one for
// stick and registerPunch for punch.
void registerStick() {
    TypeRegistry::Register<OnClick>();
    TypeRegistry::Register<StickController>();
    TypeRegistry::Register<Rotator>();
    TypeRegistry::Register<PlayerController>();
    TypeRegistry::Register<StandSpawner>();
    TypeRegistry::Register<Stand>();
    TypeRegistry::Register<GameManager>();
    // A separate class from the SoundManager in registerCore, so both need their line.
    TypeRegistry::Register<StickSoundManager>();
    TypeRegistry::Register<WindowGameOver>();
    TypeRegistry::Register<BackgroundScaling>();
    TypeRegistry::Register<BestScoreLabel>();
    TypeRegistry::Register<StickHint>();
    TypeRegistry::Register<BalanceLabel>();
    TypeRegistry::Register<LabelPop>();
}

void registerPunch() {
    // Names this general are written without a qualifier, and all the headers meet in this one
    // source file. A second class called Point in namespace roomie, from any other folder included
    // here, would therefore fail to compile.
    TypeRegistry::Register<Point>();
    TypeRegistry::Register<GoalPoint>();
    TypeRegistry::Register<CrackImage>();
    TypeRegistry::Register<RisingLabel>();
    TypeRegistry::Register<Fight>();
    TypeRegistry::Register<GameController2>();
}

// What the game adds beside the rooms' rules: gifts, hints, reactions.
void registerFeedback() {
    TypeRegistry::Register<DailyGift>();
    TypeRegistry::Register<CoinFlight>();
    TypeRegistry::Register<PurchaseSparkle>();
    TypeRegistry::Register<FirstRunHints>();
    TypeRegistry::Register<TouchReactions>();
    TypeRegistry::Register<RunSummary>();
    // Distinct from BestScoreLabel, which belongs to the stick minigame and is registered there.
    TypeRegistry::Register<BestScoreBadge>();
    TypeRegistry::Register<SessionCoins>();
    TypeRegistry::Register<PropKeeper>();
    TypeRegistry::Register<RagdollKeeper>();
}

}  // namespace

// Works as a one-time gate around the group functions. The first call finds the flag false, sets
// it and runs the whole list; a second call finds it true and returns without registering
// anything. This matters where one process builds several engines with the same hook, as the main
// room benchmark does with a new Engine for each run.
void RegisterAllTypes() {
    // Static, so it lasts for the process and is not tied to one Engine or World. It is a plain
    // bool without locking, so calls must not overlap on different threads.
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call arriving from inside one of the registrations would
    // return at once instead of starting the list again.
    done = true;
    RegisterEngineTypes();
    registerCore();
    registerRoom();
    registerCharacter();
    registerModes();
    registerProps();
    registerExtras();
    registerShop();
    registerVoice();
    registerUi();
    registerAds();
    registerStick();
    registerPunch();
    // The group functions are private to this source file and run only from this list. One that is
    // written but not called here still compiles, at most with a warning, and its types stay
    // unregistered.
    registerFeedback();
}

}  // namespace roomie
