/*
 * Turns each kind of tween into a TweenSystem::Body, a set of callbacks that read the start value,
 * write a mixed value for a factor k and write the final value. Most functions go through towards,
 * which builds that body from a getter and a setter and registers it under the target's handle id.
 * The single-axis moves reach it through axis, while tweens with a given start value or a custom
 * body go through Custom. Everything is added to the TweenSystem of the current world, which calls
 * the body later.
 */
#include "engine/flow/Tween.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace roomie {
namespace {

template <class V>
V mixed(const V& from, const V& to, float k) {
    return from + (to - from) * k;
}

// Slerp the short way; an overshooting curve carries on along the same arc.
Quaternion mixed(const Quaternion& from, const Quaternion& to, float k) {
    // q and -q are the same rotation. From the identity to 270 degrees about an axis the dot
    // product is about -0.71, so the target is negated and the turn becomes 90 degrees the other
    // way.
    const Quaternion end = glm::dot(from, to) < 0 ? -to : to;
    return glm::normalize(glm::slerp(from, end, k));
}

// A tween from the value `get` reads when it starts to `to`, written through `set`.
template <class V, class Get, class Set>
TweenHandle towards(HandleId target, float seconds, V to, Get get, Set set) {
    // Shared, because begin stores the start value and apply, a separate closure, reads it later.
    auto from = std::make_shared<V>();
    TweenSystem::Body body;
    body.begin = [from, get] { *from = get(); };
    body.apply = [from, to, set](float k) { set(mixed(*from, to, k)); };
    // Writes the target itself, so the end value carries no rounding from the mix.
    body.finish = [to, set] { set(to); };
    const unsigned long long id = World::Current().GetSystem<TweenSystem>()->Add(target, seconds, std::move(body));
    return TweenHandle(id);
}

// One axis of a position; the other two stay as they are from frame to frame.
template <class Get, class Set>
TweenHandle axis(Transform& t, int index, float value, float seconds, Get getPos, Set setPos) {
    // Only the one component is tweened, as a float. Each step reads the whole position afresh and
    // replaces that component, so a MoveX and a MoveY can run on the same transform together.
    Transform* tr = &t;
    return towards(
        t.handleId(), seconds, value, [tr, index, getPos] { return getPos(*tr)[index]; },
        [tr, index, getPos, setPos](float v) {
            Vector3 p = getPos(*tr);
            p[index] = v;
            setPos(*tr, p);
        });
}

// The transform's accessors are overloaded as getter and setter; these plain functions give axis
// one unambiguous callable for each.
Vector3 worldPos(const Transform& t) { return t.position(); }
void setWorldPos(Transform& t, Vector3 p) { t.position(p); }
Vector3 localPos(const Transform& t) { return t.localPosition(); }
void setLocalPos(Transform& t, Vector3 p) { t.localPosition(p); }

}  // namespace

// The system checks the target before every call, so the raw pointers below never dangle.

TweenHandle Tween::Move(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return towards(t.handleId(), seconds, target, [tr] { return tr->position(); },
                   [tr](Vector3 p) { tr->position(p); });
}

TweenHandle Tween::MoveX(Transform& t, float v, float s) { return axis(t, 0, v, s, worldPos, setWorldPos); }
TweenHandle Tween::MoveY(Transform& t, float v, float s) { return axis(t, 1, v, s, worldPos, setWorldPos); }
TweenHandle Tween::MoveZ(Transform& t, float v, float s) { return axis(t, 2, v, s, worldPos, setWorldPos); }

TweenHandle Tween::MoveLocal(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return towards(t.handleId(), seconds, target, [tr] { return tr->localPosition(); },
                   [tr](Vector3 p) { tr->localPosition(p); });
}

TweenHandle Tween::MoveLocalX(Transform& t, float v, float s) { return axis(t, 0, v, s, localPos, setLocalPos); }
TweenHandle Tween::MoveLocalY(Transform& t, float v, float s) { return axis(t, 1, v, s, localPos, setLocalPos); }
TweenHandle Tween::MoveLocalZ(Transform& t, float v, float s) { return axis(t, 2, v, s, localPos, setLocalPos); }

TweenHandle Tween::Scale(Transform& t, Vector3 target, float seconds) {
    Transform* tr = &t;
    return towards(t.handleId(), seconds, target, [tr] { return tr->localScale(); },
                   [tr](Vector3 s) { tr->localScale(s); });
}

TweenHandle Tween::Scale(Transform& t, float uniform, float seconds) { return Scale(t, Vector3(uniform), seconds); }

TweenHandle Tween::Rotate(Transform& t, Quaternion target, float seconds) {
    Transform* tr = &t;
    // Normalized up front, since the slerp expects unit quaternions and the final step writes this
    // value directly.
    return towards(t.handleId(), seconds, glm::normalize(target), [tr] { return tr->rotation(); },
                   [tr](Quaternion q) { tr->rotation(q); });
}

TweenHandle Tween::RotateLocal(Transform& t, Quaternion target, float seconds) {
    Transform* tr = &t;
    return towards(t.handleId(), seconds, glm::normalize(target), [tr] { return tr->localRotation(); },
                   [tr](Quaternion q) { tr->localRotation(q); });
}

// Keeps the address of the colour, not a copy, and relies on the owner's id to end the tween
// before that address goes stale.
TweenHandle Tween::Color(Ref<Handled> owner, roomie::Color& value, roomie::Color target, float seconds) {
    roomie::Color* v = &value;
    return towards(owner.id(), seconds, target, [v] { return *v; }, [v](roomie::Color c) { *v = c; });
}

// For colours that cannot be written through a plain reference: get supplies the start value and
// set receives every step.
TweenHandle Tween::Color(Ref<Handled> owner, std::function<roomie::Color()> get,
                         std::function<void(roomie::Color)> set, roomie::Color target, float seconds) {
    return towards(owner.id(), seconds, target, std::move(get), std::move(set));
}

// Only the alpha is read and written, so changes made to red, green and blue during the fade are
// kept.
TweenHandle Tween::Fade(Ref<Handled> owner, roomie::Color& value, float alpha, float seconds) {
    roomie::Color* v = &value;
    return towards(owner.id(), seconds, alpha, [v] { return v->a; }, [v](float a) { v->a = a; });
}

TweenHandle Tween::Float(Ref<Handled> owner, float& value, float target, float seconds) {
    float* v = &value;
    return towards(owner.id(), seconds, target, [v] { return *v; }, [v](float f) { *v = f; });
}

// The start value comes from the caller, so the body has no begin step and nothing is read from
// the owner.
TweenHandle Tween::Float(Ref<Handled> owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Value<float>(owner, from, to, seconds, std::move(set));
}

// Matches by handle id: for the transform tweens that is the id of the Transform passed in, for
// the others the id of their owner.
int Tween::Kill(const Handled& target, bool complete) {
    return World::Current().GetSystem<TweenSystem>()->KillTweensOf(target.handleId(), complete);
}

TweenHandle Tween::Custom(Ref<Handled> owner, float seconds, TweenSystem::Body body) {
    return TweenHandle(World::Current().GetSystem<TweenSystem>()->Add(owner.id(), seconds, std::move(body)));
}

}  // namespace roomie
