#include "game/minigames/stick/LabelPop.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Text.h"

namespace roomie {

void LabelPop::Reflect(Reflector<LabelPop>& r) { ROOMIE_FIELDS(r, label, seen, shown); }

void LabelPop::LateUpdate() {
    // What the first frame writes is the label's starting text, not news.
    if (!seen) {
        seen = true;
        shown = label->text;
        return;
    }
    if (label->text == shown) return;
    shown = label->text;
    Transform& t = label->transform();
    t.localScale(Vector3(kPopScale, kPopScale, 1));
    Tween::Scale(t, Vector3(1, 1, 1), kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace roomie
