#include "app/GameTypes.h"

#include "engine/platform/EngineTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/character/Bomb.h"
#include "game/character/BombFlash.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/character/CharacterJump.h"
#include "game/character/CharacterRagdoll.h"
#include "game/character/CharacterScale.h"
#include "game/character/DragRigidbody.h"
#include "game/character/ModeMain.h"
#include "game/character/ModeRagdoll.h"
#include "game/character/Movable.h"
#include "game/character/Scalable.h"
#include "game/core/SoundManager.h"
#include "game/extras/FPSCounter.h"
#include "game/extras/LampSwitch.h"
#include "game/extras/SafeArea.h"
#include "game/extras/SaveTexture.h"
#include "game/extras/Screenshot.h"
#include "game/extras/SwipeDetector.h"
#include "game/extras/TileSetter.h"
#include "game/extras/WallMoving.h"
#include "game/room/Button3D.h"
#include "game/room/GrabController.h"
#include "game/room/Hand.h"
#include "game/room/MainController.h"
#include "game/room/Mode.h"

namespace roomie {

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterEngineTypes();
    // One line per behaviour type, grouped by folder.
    TypeRegistry::Register<SoundManager>();
    TypeRegistry::Register<Mode>();
    TypeRegistry::Register<TileSetter>();
    TypeRegistry::Register<MainController>();
    TypeRegistry::Register<Button3D>();
    TypeRegistry::Register<GrabController>();
    TypeRegistry::Register<Hand>();
    TypeRegistry::Register<WallMoving>();
    TypeRegistry::Register<SwipeDetector>();
    TypeRegistry::Register<SafeArea>();
    TypeRegistry::Register<FPSCounter>();
    TypeRegistry::Register<SaveTexture>();
    TypeRegistry::Register<Screenshot>();
    TypeRegistry::Register<LampSwitch>();
    TypeRegistry::Register<CharacterAnimation>();
    TypeRegistry::Register<CharacterFace>();
    TypeRegistry::Register<CharacterRagdoll>();
    TypeRegistry::Register<ModeMain>();
    TypeRegistry::Register<ModeRagdoll>();
    TypeRegistry::Register<CharacterJump>();
    TypeRegistry::Register<CharacterScale>();
    TypeRegistry::Register<Scalable>();
    TypeRegistry::Register<Movable>();
    TypeRegistry::Register<DragRigidbody>();
    TypeRegistry::Register<Bomb>();
    TypeRegistry::Register<BombFlash>();
}

}  // namespace roomie
