/*
 * Offers the gift when the scene starts and pays it on a tap. Start records the rest positions of
 * lid and label, then Refresh passes the stored day and streak to DailyCalendar and keeps the
 * answer in offered, coins and streak. Claim works from those kept values, writes the new day and
 * streak, pays the wallet and plays the opening, while Update rocks the box only as long as the
 * offer stands.
 */
#include "game/feedback/DailyGift.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/flow/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TextMesh.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/Wallet.h"
#include "game/feedback/CoinFlight.h"
#include "game/feedback/DailyCalendar.h"

namespace roomie {

namespace {
constexpr float kLidRise = 0.45f;      // world units the lid flies up
constexpr float kLabelRise = 0.35f;    // world units "+N" drifts up
constexpr float kLabelPopShare = 0.3f; // of the label's time: scaling in
constexpr float kChimePitch = 1.15f;   // a little brighter than the other coin sounds
}  // namespace

void DailyGift::Reflect(Reflector<DailyGift>& r) {
    ROOMIE_FIELDS(r, box, lid, tapArea, burst, label, dayOverride, offered, coins, streak);
    r.method("Claim", &DailyGift::Claim);
    r.method("Refresh", &DailyGift::Refresh);
}

void DailyGift::Start() {
    // Rest positions must be read before a tween moves these parts; ShowBox and Celebrate place
    // them from here.
    if (Transform* l = lid.get()) lidRest_ = l->localPosition();
    if (TextMesh* t = label.get()) {
        labelRest_ = t->transform().localPosition();
        t->object().SetActive(false);
    }
    Refresh();
}

int DailyGift::Today() const { return dayOverride >= 0 ? dayOverride : DailyCalendar::LocalToday(); }

void DailyGift::Refresh() {
    // Kept for Claim, so a gift shown before midnight and tapped after it is stored under the day
    // it was offered.
    today_ = Today();
    const DailyCalendar::Outcome out =
        DailyCalendar::Decide(SaveManager::GetInt(kDayKey), SaveManager::GetInt(kStreakKey), today_);
    if (out.firstDay) {
        // The day play began counts as claimed with no streak, so the first gift comes tomorrow.
        SaveManager::SetInt(kDayKey, today_);
        // With 0 stored, a claim the next day makes a streak of 1 and pays 50 coins; two more days
        // in a row bring it to 100.
        SaveManager::SetInt(kStreakKey, 0);
    }
    offered = out.offered;
    coins = out.coins;
    streak = out.streak;
    ShowBox(offered);
}

void DailyGift::Claim() {
    if (!offered) return;
    // Cleared first, so a second tap or call pays nothing; it also stops the rocking in Update.
    offered = false;
    SaveManager::SetInt(kDayKey, today_);
    SaveManager::SetInt(kStreakKey, streak);
    // The origin is named before Earn, because the balance change is what starts the flight. A box
    // behind the camera names no point.
    if (Camera* cam = Camera::main()) {
        const Vector3 p = cam->WorldToScreenPoint(transform().position());
        if (p.z > 0) CoinFlight::FlyNextFrom(Vector2(p.x, p.y));
    }
    Wallet::Earn(coins, "daily gift");
    if (Collider* c = tapArea.get()) c->enabled(false);
    Celebrate();
}

void DailyGift::Update() {
    Transform* b = box.get();
    if (!offered || !b) return;
    wobbleTime_ += Time::deltaTime();
    // Rocks in short bursts with a rest between, like something inside wants out.
    const float swing = std::sin(wobbleTime_ * kWobbleSpeed) * std::max(0.0f, std::sin(wobbleTime_ * 1.3f));
    b->localEulerAngles(Vector3(0, 0, kWobbleDegrees * swing));
}

void DailyGift::ShowBox(bool on) {
    if (Transform* b = box.get()) {
        // An opening still running would go on shrinking the box after it is reset here.
        Tween::Kill(*b);
        b->object().SetActive(on);
        b->localScale(Vector3(1));
        b->localEulerAngles(Vector3(0));
    }
    if (Transform* l = lid.get()) {
        Tween::Kill(*l);
        l->localPosition(lidRest_);
    }
    if (Collider* c = tapArea.get()) c->enabled(on);
}

void DailyGift::Celebrate() {
    SoundManager::PlaySound(kClaimSound, kChimePitch);
    if (ParticleEmitter* e = burst.get()) e->Play();
    if (Transform* b = box.get()) {
        // Update no longer turns the box, so a tilt caught mid-rock would stay.
        b->localEulerAngles(Vector3(0));
        if (Transform* l = lid.get())
            Tween::MoveLocalY(*l, lidRest_.y + kLidRise, kOpenSeconds).SetEase(Ease::OutBack);
        // The shrink waits for the lid: it starts at 0.35 s and ends at 0.70 s, when the box is
        // hidden.
        Tween::Scale(*b, 0.0f, kOpenSeconds).SetDelay(kOpenSeconds).SetEase(Ease::InBack).OnComplete([this] {
            if (Transform* bb = box.get()) bb->object().SetActive(false);
        });
    }
    if (TextMesh* t = label.get()) {
        Transform& lt = t->transform();
        t->text = "+" + std::to_string(coins);
        t->object().SetActive(true);
        lt.localPosition(labelRest_);
        lt.localScale(Vector3(0.4f));
        Tween::Scale(lt, 1.0f, kLabelSeconds * kLabelPopShare).SetEase(Ease::OutBack);
        Tween::MoveLocalY(lt, labelRest_.y + kLabelRise, kLabelSeconds).OnComplete([this] {
            if (TextMesh* tt = label.get()) tt->object().SetActive(false);
        });
    }
}

}  // namespace roomie
