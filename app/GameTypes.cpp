#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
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
#include "game/minigames/punch/CoinsBurst.h"
#include "game/minigames/punch/CrackImage.h"
#include "game/minigames/punch/Fight.h"
#include "game/minigames/punch/GameController2.h"
#include "game/minigames/punch/GoalPoint.h"
#include "game/minigames/punch/Point.h"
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
#include "game/ui/WindowDialog.h"
#include "game/ui/WindowGameplay.h"
#include "game/ui/WindowInfo.h"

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

void registerUi() {
    TypeRegistry::Register<GUIWindow>();
    TypeRegistry::Register<WindowInfo>();
    TypeRegistry::Register<WindowDialog>();
    TypeRegistry::Register<WindowGameplay>();
}

void registerPunch() {
    TypeRegistry::Register<Point>();
    TypeRegistry::Register<GoalPoint>();
    TypeRegistry::Register<CrackImage>();
    TypeRegistry::Register<CoinsBurst>();
    TypeRegistry::Register<Fight>();
    TypeRegistry::Register<GameController2>();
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
    registerUi();
    registerPunch();
}

}  // namespace roomie
