/*
 * Fills in the score line once, when the game-over window is first seen active, and celebrates a
 * beaten best. Start reads the stored best and hides the decorations, Update waits for the window,
 * Show compares the two numbers and Celebrate starts the tweens. The shown_ flag lets this happen
 * a single time per component, so the tweens need no clearing or rewinding.
 */
#include "game/feedback/RunSummary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"
#include "game/minigames/stick/GameManager.h"

namespace roomie {

namespace {
constexpr float kPopFrom = 0.3f;      // of the label's size, where it scales in from
constexpr float kDrift = 30;          // canvas units "New best!" drifts up as it settles
constexpr float kStarEnd = 0.35f;     // of a star's size when it has flown
}  // namespace

void RunSummary::Reflect(Reflector<RunSummary>& r) { ROOMIE_FIELDS(r, manager, window, scoreLine, newBest, stars, beaten); }

void RunSummary::Start() {
    // Read before the run ends, because by the time the window opens the stored best may already
    // include this run's score.
    bestAtStart_ = SaveManager::GetInt(GameManager::kBestScoreKey);
    if (RectTransform* n = newBest.get()) n->object().SetActive(false);
    for (auto& s : stars)
        if (Image* i = s.get()) i->object().SetActive(false);
}

void RunSummary::Update() {
    SceneObject* w = window.get();
    if (shown_ || !w || !w->activeInHierarchy()) return;
    shown_ = true;
    Show();
}

void RunSummary::Show() {
    GameManager* gm = manager.get();
    if (!gm) return;
    const int score = gm->score;
    // With 40 at the start, a score of 55 reads as best 55 and is celebrated, while 30 leaves the
    // best at 40. Equalling the old best is not beating it, and neither is a first run of 0.
    const int best = std::max(bestAtStart_, score);
    if (Text* t = scoreLine.get()) t->text = "Score " + std::to_string(score) + "   Best " + std::to_string(best);
    beaten = Beats(score, bestAtStart_);
    if (beaten) Celebrate();
}

void RunSummary::Celebrate() {
    if (RectTransform* n = newBest.get()) {
        Transform& t = n->transform();
        n->object().SetActive(true);
        // The drift is measured from the label's laid-out place. It lasts 1.2 seconds, so the
        // label goes on rising well after the 0.35 second pop.
        const Vector3 rest = t.localPosition();
        t.localScale(Vector3(kPopFrom, kPopFrom, 1));
        Tween::Scale(t, Vector3(1), kPopSeconds).SetEase(Ease::OutBack);
        Tween::MoveLocalY(t, rest.y + kDrift, kBurstSeconds * 1.5f);
    }
    const int count = static_cast<int>(stars.size());
    for (int k = 0; k < count; ++k) {
        Image* star = stars[k].get();
        if (!star) continue;
        Transform& t = star->transform();
        star->object().SetActive(true);
        const Vector3 from = t.localPosition();
        // The half step turns the ring so that no star flies straight right: with 6 stars the
        // first goes at 30 degrees. Even stars reach 300 units, odd ones 210.
        const float angle = 2 * math::kPi * (static_cast<float>(k) + 0.5f) / static_cast<float>(count);
        const float reach = kBurstReach * (k % 2 == 0 ? 1.0f : 0.7f);
        Tween::MoveLocal(t, from + Vector3(std::cos(angle) * reach, std::sin(angle) * reach, 0), kBurstSeconds);
        Tween::Scale(t, Vector3(kStarEnd, kStarEnd, 1), kBurstSeconds);
        Tween::Fade(Ref<Handled>(star), star->color, 0.0f, kBurstSeconds).SetEase(Ease::InQuad);
    }
}

}  // namespace roomie
