/*
 * Registers the two button groups for reflection and switches the character to the Main animator
 * type when the mode opens.
 */
#include "game/modes/ModeMain.h"

#include "engine/reflect/Reflect.h"
#include "game/character/CharacterAnimation.h"

namespace roomie {

void ModeMain::Reflect(Reflector<ModeMain>& r) {
    r.base<Mode>();
    ROOMIE_FIELDS(r, mainButtons, modeButtons);
}

void ModeMain::OpenModeAction() { CharacterAnimation::Instance()->ChangeAnimatorType(AnimatorType::Main); }

}  // namespace roomie
