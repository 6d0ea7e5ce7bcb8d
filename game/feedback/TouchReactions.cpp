#include "game/feedback/TouchReactions.h"


#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "game/character/CharacterAnimation.h"
#include "game/character/CharacterFace.h"
#include "game/core/SoundManager.h"
#include "game/room/Mode.h"

namespace roomie {

namespace {
// Where each part's middle sits in its own transform and how far it reaches, in world units at
// the character's scale 1 (the rig's proportions).
constexpr float kHeadMiddle = 0.36f;
constexpr float kHeadRadius = 0.4f;
constexpr float kBellyMiddle = 0.28f;
constexpr float kBellyRadius = 0.3f;
constexpr float kHandRadius = 0.1f;
constexpr float kFootRadius = 0.12f;

bool isBelow(Transform& from, Transform& root) {
    for (Transform* t = &from; t; t = t->parent())
        if (t == &root) return true;
    return false;
}
}  // namespace

void TouchReactions::Reflect(Reflector<TouchReactions>& r) {
    ROOMIE_FIELDS(r, mainMode, character, head, belly, hands, feet, sparkle, voices, lastReaction, pokesInRow);
}

void TouchReactions::Update() {
    if (!mainMode.get() || !mainMode->IsActive() || Input::touchCount() == 0) {
        if (Input::touchCount() == 0) tracking_ = false;
        return;
    }
    const Touch t = Input::GetTouch(0);
    if (t.phase == TouchPhase::Began) {
        const InputSystem* input = World::Current().GetSystem<InputSystem>();
        tracking_ = !(input && input->pointerCaptured());   // a press on a control is not a poke
        downAt_ = t.position;
        downTime_ = Time::unscaledTime();
        return;
    }
    if (!tracking_) return;
    if (glm::distance(t.position, downAt_) >= kMaxTapTravel) tracking_ = false;
    if (t.phase == TouchPhase::Canceled) tracking_ = false;
    if (t.phase != TouchPhase::Ended || !tracking_) return;
    tracking_ = false;
    if (Time::unscaledTime() - downTime_ <= kMaxTapSeconds) OnTap(t.position);
}

void TouchReactions::OnTap(Vector2 screen) {
    Vector3 point(0);
    const BodyPart part = PartAt(screen, point);
    if (part == BodyPart::None) return;
    CharacterAnimation* anim = CharacterAnimation::Instance();
    const bool inRow = Time::unscaledTime() - lastPokeTime_ < kRowSeconds && pokesInRow > 0;
    // A flip, a dance or a listening face is not cut short; the answers to pokes themselves are.
    if (anim && !anim->IsIdle() && !inRow) return;
    Poke(part, point);
}

BodyPart TouchReactions::PartAt(Vector2 screen, Vector3& point) const {
    Camera* cam = Camera::main();
    Transform* root = character.get();
    if (!cam || !root) return BodyPart::None;
    const auto hit = Physics::Raycast(cam->ScreenPointToRay(screen));
    const bool onCharacter = hit && hit->collider && isBelow(hit->collider->transform(), *root);
    // Something in front of the character (a prop, the gift) takes the tap as it always did.
    if (hit && !onCharacter && (hit->rigidbody || (hit->collider && hit->collider->isTrigger)))
        return BodyPart::None;
    // The colliders are coarse (a shell keeps props off the whole body), so the part is the one
    // the player sees nearest the finger.
    const float scale = root->lossyScale().x;
    std::vector<PokeReaction::Anchor> anchors;
    auto add = [&](BodyPart part, Transform* t, Vector3 offset, float radius) {
        if (!t) return;
        const Vector3 middle = t->TransformPoint(offset);
        const Vector3 s = cam->WorldToScreenPoint(middle);
        const Vector3 edge = cam->WorldToScreenPoint(middle + cam->transform().right() * (radius * scale));
        if (s.z <= 0) return;
        anchors.push_back({part, Vector2(s.x, s.y), glm::distance(Vector2(s.x, s.y), Vector2(edge.x, edge.y))});
    };
    add(BodyPart::Head, head.get(), Vector3(0, kHeadMiddle, 0), kHeadRadius);
    add(BodyPart::Belly, belly.get(), Vector3(0, kBellyMiddle, 0), kBellyRadius);
    for (const auto& h : hands) add(BodyPart::Hands, h.get(), Vector3(0), kHandRadius);
    for (const auto& f : feet) add(BodyPart::Feet, f.get(), Vector3(0), kFootRadius);
    if (onCharacter) {
        point = hit->point;
        return PokeReaction::Closest(screen, anchors);
    }
    // The feet have no collider of their own while the character stands: a tap that lands on
    // the floor inside a drawn foot is a poke on it.
    for (const auto& a : anchors)
        if (a.part == BodyPart::Feet && glm::distance(screen, a.screen) <= a.radius) {
            point = hit ? hit->point : Vector3(0);
            return BodyPart::Feet;
        }
    return BodyPart::None;
}

void TouchReactions::Poke(BodyPart part, Vector3 point) {
    const float now = Time::unscaledTime();
    pokesInRow = now - lastPokeTime_ < kRowSeconds ? pokesInRow + 1 : 1;
    lastPokeTime_ = now;
    const PokeReaction r = PokeReaction::For(part, pokesInRow);
    if (r.kind.empty()) return;
    lastReaction = r.kind;
    if (pokesInRow >= PokeReaction::kTopLevel) pokesInRow = 0;   // dizzy, then it settles
    if (CharacterAnimation* anim = CharacterAnimation::Instance()) {
        anim->Play(r.animation);
        anim->idleTimer = 0;
    }
    if (auto clip = VoiceNamed(r.voice)) SoundManager::Instance()->PlayClip(clip, 1, r.pitch);
    if (ParticleEmitter* e = sparkle.get()) {
        e->transform().position(point);
        e->Emit(r.sparkles);
    }
    if (r.blink) StartCoroutine(Blink());
}

std::shared_ptr<AudioClip> TouchReactions::VoiceNamed(const std::string& name) const {
    for (const auto& clip : voices)
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

Task TouchReactions::Blink() {
    CharacterFace* face = CharacterFace::Instance.get();
    MeshRenderer* eyes = face ? face->eyesMesh.get() : nullptr;
    if (!eyes || static_cast<int>(eyes->materials.size()) <= CharacterFace::kEyeMaterial) co_return;
    const Ref<MeshRenderer> held(eyes);
    eyes->materials[CharacterFace::kEyeMaterial]->mainTextureOffset = CharacterFace::kEyesClosed;
    co_await WaitSeconds(kBlinkSeconds);
    if (MeshRenderer* e = held.get())
        e->materials[CharacterFace::kEyeMaterial]->mainTextureOffset = CharacterFace::kEyesOpen;
}

}  // namespace roomie
