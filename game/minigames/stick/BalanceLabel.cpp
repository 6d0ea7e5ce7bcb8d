/*
 * Writes the wallet's balance into the label while the component is enabled, and refits the pill
 * around the digits after each write. Enabling shows the balance before it listens, because
 * changes made while disabled were not heard.
 */
#include "game/minigames/stick/BalanceLabel.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"

namespace roomie {

void BalanceLabel::Reflect(Reflector<BalanceLabel>& r) { ROOMIE_FIELDS(r, label); }

void BalanceLabel::OnEnable() {
    Show();
    coinsListener_.Listen([this] { Show(); });
}

void BalanceLabel::OnDisable() { coinsListener_.Stop(); }

void BalanceLabel::Show() {
    Text* t = label.get();
    if (!t) return;
    t->text = std::to_string(Wallet::balance());
    fitPill();
}

void BalanceLabel::fitPill() {
    Text& text = *label;
    auto* labelRect = text.GetComponent<RectTransform>();
    SceneObject* pillObject = text.object().parent();
    auto* pill = pillObject ? pillObject->GetComponent<RectTransform>() : nullptr;
    if (!labelRect || !pill) return;
    // Both sizes are overwritten below, so the scene's values are kept and a later fit does not
    // start from a shrunken font.
    if (fontSize_ <= 0) {
        fontSize_ = text.fontSize;
        pillWidth_ = pill->sizeDelta().x;
    }
    // The label stretches across the pill between fixed margins; the pill's right edge stays put.
    const float margins = labelRect->offsetMin.x - labelRect->offsetMax.x;
    text.fontSize = fontSize_;
    const float wanted = text.preferredWidth() + margins;
    const float width = std::clamp(wanted, pillWidth_, std::max(pillWidth_, kMaxPillWidth));
    pill->offsetMin.x = pill->offsetMax.x - width;
    // The margins keep their size and the digits alone give way: wanted 700, width 600 and margins
    // 40 scale the font by 560 / 660.
    if (wanted > width) text.fontSize = fontSize_ * (width - margins) / (wanted - margins);
}

}  // namespace roomie
