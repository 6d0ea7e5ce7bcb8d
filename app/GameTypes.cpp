#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterScale.h"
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
#include "game/modes/ModeMain.h"
#include "game/modes/ModeRagdoll.h"
#include "game/modes/RagdollLift.h"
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
#include "game/room/MainController.h"
#include "game/room/Mode.h"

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
    TypeRegistry::Register<FacePatch>();
    TypeRegistry::Register<FaceExpression>();
}

void registerModes() {
    TypeRegistry::Register<ModeMain>();
    TypeRegistry::Register<ModeRagdoll>();
    TypeRegistry::Register<RagdollLift>();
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
}

}  // namespace roomie
