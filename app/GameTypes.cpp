#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ads/AdsManager.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterScale.h"
#include "game/core/SoundManager.h"
#include "game/extras/FPSCounter.h"
#include "game/extras/LampSwitch.h"
#include "game/extras/SafeArea.h"
#include "game/extras/SaveTexture.h"
#include "game/extras/Screenshot.h"
#include "game/extras/SwipeDetector.h"
#include "game/extras/TileSetter.h"
#include "game/extras/WallMoving.h"
#include "game/minigames/stick/BackgroundScaling.h"
#include "game/minigames/stick/BestScoreLabel.h"
#include "game/minigames/stick/GameManager.h"
#include "game/minigames/stick/OnClick.h"
#include "game/minigames/stick/PlayerController.h"
#include "game/minigames/stick/Rotator.h"
#include "game/minigames/stick/Stand.h"
#include "game/minigames/stick/StandSpawner.h"
#include "game/minigames/stick/StickController.h"
#include "game/minigames/stick/StickHint.h"
#include "game/minigames/stick/StickSoundManager.h"
#include "game/minigames/stick/WindowGameOver.h"
#include "game/modes/ModeMain.h"
#include "game/modes/ModeRagdoll.h"
#include "game/props/Bomb.h"
#include "game/props/BombFlash.h"
#include "game/props/DragRigidbody.h"
#include "game/props/Movable.h"
#include "game/props/Scalable.h"
#include "game/room/Button3D.h"
#include "game/room/GrabController.h"
#include "game/room/Hand.h"
#include "game/room/MainController.h"
#include "game/room/Mode.h"
#include "game/ui/GUIWindow.h"
#include "game/ui/CodesController.h"
#include "game/ui/RateTimer.h"
#include "game/ui/WindowAds.h"
#include "game/ui/WindowCoinShop.h"
#include "game/ui/WindowGames.h"
#include "game/ui/WindowSettings.h"
#include "game/ui/WindowDialog.h"
#include "game/ui/WindowGameplay.h"
#include "game/ui/WindowInfo.h"
#include "game/voice/AudioRecorder.h"
#include "game/voice/SpectrumController.h"

namespace roomie {
namespace {

// One function per folder of game/, one line per behaviour type.
void registerCore() { TypeRegistry::Register<SoundManager>(); }

void registerRoom() {
    TypeRegistry::Register<Mode>();
    TypeRegistry::Register<MainController>();
    TypeRegistry::Register<Button3D>();
    TypeRegistry::Register<GrabController>();
    TypeRegistry::Register<Hand>();
}

void registerCharacter() {
    TypeRegistry::Register<CharacterAnimation>();
    TypeRegistry::Register<CharacterFace>();
    TypeRegistry::Register<CharacterRagdoll>();
    TypeRegistry::Register<CharacterJump>();
    TypeRegistry::Register<CharacterScale>();
}

void registerModes() {
    TypeRegistry::Register<ModeMain>();
    TypeRegistry::Register<ModeRagdoll>();
}

void registerProps() {
    TypeRegistry::Register<Scalable>();
    TypeRegistry::Register<Movable>();
    TypeRegistry::Register<DragRigidbody>();
    TypeRegistry::Register<Bomb>();
    TypeRegistry::Register<BombFlash>();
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

void registerVoice() {
    TypeRegistry::Register<AudioRecorder>();
    TypeRegistry::Register<SpectrumController>();
}

void registerUi() {
    TypeRegistry::Register<GUIWindow>();
    TypeRegistry::Register<WindowInfo>();
    TypeRegistry::Register<WindowDialog>();
    TypeRegistry::Register<WindowGameplay>();
    TypeRegistry::Register<WindowSettings>();
    TypeRegistry::Register<WindowGames>();
    TypeRegistry::Register<WindowCoinShop>();
    TypeRegistry::Register<WindowAds>();
    TypeRegistry::Register<CodesController>();
    TypeRegistry::Register<RateTimer>();
}

void registerAds() { TypeRegistry::Register<AdsManager>(); }

void registerStick() {
    TypeRegistry::Register<OnClick>();
    TypeRegistry::Register<StickController>();
    TypeRegistry::Register<Rotator>();
    TypeRegistry::Register<PlayerController>();
    TypeRegistry::Register<StandSpawner>();
    TypeRegistry::Register<Stand>();
    TypeRegistry::Register<GameManager>();
    TypeRegistry::Register<StickSoundManager>();
    TypeRegistry::Register<WindowGameOver>();
    TypeRegistry::Register<BackgroundScaling>();
    TypeRegistry::Register<BestScoreLabel>();
    TypeRegistry::Register<StickHint>();
}

}  // namespace

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    registerCore();
    registerRoom();
    registerCharacter();
    registerModes();
    registerProps();
    registerExtras();
    registerVoice();
    registerUi();
    registerAds();
    registerStick();
}

}  // namespace roomie
