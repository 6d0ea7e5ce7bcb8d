/*
 * Stores local position, rotation and scale, and derives world values from them on demand. Each
 * local setter raises this transform's version and the edit count shared by all transforms;
 * refreshWorld compares both with what it last saw and recomputes just what is stale, parents
 * first. World setters convert into the parent's space and go through the local setters, so caches
 * go stale the same way.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace roomie {

int Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::GetChild(int index) const {
    SceneObject* c = owner_->child(index);
    return c ? &c->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    owner_->SetParent(parent ? &parent->object() : nullptr, worldPositionStays);
}

void Transform::localPosition(Vector3 p) {
    localPosition_ = p;
    ++version_;
    ++edits_;
}

void Transform::localRotation(Quaternion q) {
    // mat4_cast expects a unit quaternion; any other length would distort the matrix.
    localRotation_ = glm::normalize(q);
    ++version_;
    ++edits_;
}

Vector3 Transform::localEulerAngles() const { return math::EulerAngles(localRotation_); }
void Transform::localEulerAngles(Vector3 d) { localRotation(math::Euler(d)); }

void Transform::localScale(Vector3 s) {
    localScale_ = s;
    ++version_;
    ++edits_;
}

// Translation × rotation × scale, put together column by column: the same values the three
// matrices multiplied give, without the products by zero and one.
Matrix4 Transform::localMatrix() const {
    Matrix4 m = glm::mat4_cast(localRotation_);
    m[0] *= localScale_.x;
    m[1] *= localScale_.y;
    m[2] *= localScale_.z;
    m[3] = Vector4(localPosition_, 1.0f);
    return m;
}

void Transform::refreshWorld() const {
    static std::uint64_t stamps = 0;
    // The edit count starts at 1 and checkedAt_ at 0, so a new transform cannot pass this test
    // before its first computation.
    if (checkedAt_ == edits_) return;  // nothing anywhere moved since
    const Transform* p = parent();
    if (p) p->refreshWorld();  // validates the chain above
    const std::uint64_t parentStamp = p ? p->worldStamp_ : 0;
    checkedAt_ = edits_;
    // An edit elsewhere in the tree ends here: the chain was walked, nothing in it changed, so
    // matrix and stamp stay and descendants keep theirs too.
    if (worldStamp_ != 0 && worldVersion_ == version_ && worldParent_ == p && worldParentStamp_ == parentStamp) return;
    world_ = p ? p->world_ * localMatrix() : localMatrix();
    worldRotation_ = p ? p->worldRotation_ * localRotation_ : localRotation_;
    worldScale_ = p ? p->worldScale_ * localScale_ : localScale_;
    worldStamp_ = ++stamps;
    worldVersion_ = version_;
    worldParent_ = p;
    worldParentStamp_ = parentStamp;
}

Matrix4 Transform::localToWorldMatrix() const {
    refreshWorld();
    return world_;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::position(Vector3 world) {
    const Transform* p = parent();
    localPosition(p ? p->InverseTransformPoint(world) : world);
}

Quaternion Transform::rotation() const {
    refreshWorld();
    return worldRotation_;
}

void Transform::rotation(Quaternion world) {
    const Transform* p = parent();
    // Solves parent × local = world for the local rotation, hence the inverse on the left.
    localRotation(p ? glm::inverse(p->rotation()) * world : world);
}

Vector3 Transform::eulerAngles() const { return math::EulerAngles(rotation()); }
void Transform::eulerAngles(Vector3 d) { rotation(math::Euler(d)); }

Vector3 Transform::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

void Transform::PoseUnder(const SceneObject& ancestor, Vector3& position, Quaternion& rotation) const {
    Matrix4 m(1.0f);
    Quaternion r(1, 0, 0, 0);
    const Transform* x = this;
    for (; x && &x->object() != &ancestor; x = x->parent()) {
        m = x->localMatrix() * m;
        r = x->localRotation() * r;
    }
    // x is null if the walk passed the root without meeting the ancestor, which leaves the scale
    // at 1. With an ancestor scaled by 2, an offset of (1, 0, 0) comes out as (2, 0, 0).
    const Vector3 scale = x ? x->lossyScale() : Vector3(1);
    position = scale * Vector3(m[3]);
    rotation = r;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}

}  // namespace roomie
