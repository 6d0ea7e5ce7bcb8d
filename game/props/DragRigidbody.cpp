/*
 * Drags a rigid body by setting its velocity. A press casts a ray and records the hit distance,
 * the pointer's world point and the body's position; each fixed step compares the pointer's
 * present world point with those and steers the body by the difference. Releasing the button only
 * drops the selection.
 */
#include "game/props/DragRigidbody.h"

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"

namespace roomie {

namespace {
constexpr int kPrimaryButton = 0;
constexpr float kUnlimited = Physics::kInfinity;  // ray length
}  // namespace

void DragRigidbody::Reflect(Reflector<DragRigidbody>& r) {
    ROOMIE_FIELDS(r, forceAmount, targetCamera, selectedRigidbody, originalScreenTargetPosition, originalRigidbodyPos,
                  selectionDistance, maxVelocity, velocity);
    r.method("GetRigidbodyFromMouseClick", &DragRigidbody::GetRigidbodyFromMouseClick);
}

void DragRigidbody::Update() {
    if (!targetCamera) return;
    if (Input::GetMouseButtonDown(kPrimaryButton)) selectedRigidbody = GetRigidbodyFromMouseClick();
    if (Input::GetMouseButtonUp(kPrimaryButton) && selectedRigidbody) selectedRigidbody = nullptr;
}

// Also overwrites the recorded starting values when it finds a body, but leaves selecting it to
// the caller.
RigidBody* DragRigidbody::GetRigidbodyFromMouseClick() {
    Camera* camera = targetCamera.get();
    if (!camera) return nullptr;
    const Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    const std::optional<RaycastHit> hit = Physics::Raycast(ray, kUnlimited);
    if (!hit || !hit->collider) return nullptr;
    SceneObject& picked = hit->collider->object();
    auto* body = picked.GetComponent<RigidBody>();
    // Only the collider that was hit is considered: one whose object has no body yields nothing,
    // even if a prop lies behind it.
    if (!body) return nullptr;
    // Must be set before the next line, because pointerAtSelectionDepth reads it.
    selectionDistance = hit->distance;
    originalScreenTargetPosition = pointerAtSelectionDepth();
    originalRigidbodyPos = picked.transform().position();
    return body;
}

Vector3 DragRigidbody::pointerAtSelectionDepth() const {
    const Vector2 pointer = Input::mousePosition();
    return targetCamera->ScreenToWorldPoint(Vector3(pointer.x, pointer.y, selectionDistance));
}

void DragRigidbody::FixedUpdate() {
    RigidBody* body = selectedRigidbody.get();
    if (!body || !targetCamera) return;
    const Vector3 target = pointerAtSelectionDepth();
    // Using the pointer's movement rather than its position keeps the body from jumping to the
    // finger. If the pointer has moved 0.2 units in x and the body has not, a gain of 500 and a
    // step of 0.02 s give 0.2 * 500 * 0.02 = 2; a gap of 1 reaches the default limit of 10.
    Vector3 v = (target - originalScreenTargetPosition + originalRigidbodyPos - body->transform().position()) *
                forceAmount * Time::fixedDeltaTime();
    // Depth (z) stays free so a throw can carry the prop into the room.
    v.x = math::Clamp(v.x, -maxVelocity, maxVelocity);
    v.y = math::Clamp(v.y, -maxVelocity, maxVelocity);
    velocity = v;
    body->velocity(v);
}

}  // namespace roomie
