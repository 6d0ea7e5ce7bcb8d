#pragma once
// Tweens for game code: a position (world, local, one axis), scale, rotation (the shortest way),
// a colour or any value, to a target over scaled seconds, with an easing curve (out-quad unless
// one is named). The start value is read when the tween is made (or when its delay ends);
// nothing snaps to whole units.
//
//   Tween::Move(transform(), target, 0.1f);
//   Tween::Scale(window, Vector3(1), 0.3f).SetEase(Ease::OutBack).OnComplete([this] { opened = true; });
//   Tween::Color(image, image->color, Color(1, 1, 1, 0), 0.2f);
//   Tween::Float(this, 0.0f, 1.0f, 0.5f, [this](float v) { fill = v; });
//
// Each dies silently with its target (the transform's object, the owner behaviour).
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/flow/TweenHandle.h"
#include "engine/flow/TweenSystem.h"

namespace roomie {

class Transform;

class Tween {
public:
    static TweenHandle Move(Transform& t, Vector3 worldTarget, float seconds);
    static TweenHandle MoveX(Transform& t, float worldX, float seconds);
    static TweenHandle MoveY(Transform& t, float worldY, float seconds);
    static TweenHandle MoveZ(Transform& t, float worldZ, float seconds);
    static TweenHandle MoveLocal(Transform& t, Vector3 localTarget, float seconds);
    static TweenHandle MoveLocalX(Transform& t, float localX, float seconds);
    static TweenHandle MoveLocalY(Transform& t, float localY, float seconds);
    static TweenHandle MoveLocalZ(Transform& t, float localZ, float seconds);
    // Local scale.
    static TweenHandle Scale(Transform& t, Vector3 target, float seconds);
    static TweenHandle Scale(Transform& t, float uniform, float seconds);
    // By the shortest way.
    static TweenHandle Rotate(Transform& t, Quaternion worldTarget, float seconds);
    static TweenHandle RotateLocal(Transform& t, Quaternion localTarget, float seconds);

    // A colour held by `owner` (an image's, a light's, a material's): `value` must live as long as
    // the owner does.
    static TweenHandle Color(Ref<Handled> owner, roomie::Color& value, roomie::Color target, float seconds);
    static TweenHandle Color(Ref<Handled> owner, std::function<roomie::Color()> get,
                             std::function<void(roomie::Color)> set, roomie::Color target, float seconds);
    // The alpha of such a colour only.
    static TweenHandle Fade(Ref<Handled> owner, roomie::Color& value, float alpha, float seconds);
    static TweenHandle Float(Ref<Handled> owner, float& value, float target, float seconds);
    static TweenHandle Float(Ref<Handled> owner, float from, float to, float seconds, std::function<void(float)> set);
    // Any value that mixes linearly (float, Vector2/3/4, Color) from `from` to `to`, handed to `set`.
    template <class V>
    static TweenHandle Value(Ref<Handled> owner, V from, V to, float seconds,
                             std::type_identity_t<std::function<void(V)>> set);

    // Stops every tween whose target is `target`; returns how many.
    static int Kill(const Handled& target, bool complete = false);
    // A tween of a custom body; see TweenSystem::Body.
    static TweenHandle Custom(Ref<Handled> owner, float seconds, TweenSystem::Body body);
};

template <class V>
TweenHandle Tween::Value(Ref<Handled> owner, V from, V to, float seconds,
                         std::type_identity_t<std::function<void(V)>> set) {
    TweenSystem::Body body;
    body.apply = [from, to, set](float k) { set(from + (to - from) * k); };
    body.finish = [to, set] { set(to); };
    return Custom(owner, seconds, std::move(body));
}

}  // namespace roomie
