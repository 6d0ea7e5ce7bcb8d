#pragma once
// Position, rotation and scale of a scene object relative to its parent. The hierarchy itself lives
// in SceneObject; Transform reads it for world-space math.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace roomie {

class SceneObject;

class Transform : public Handled {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    SceneObject& object() const { return *owner_; }
    Transform* parent() const { return parent_; }
    int childCount() const;
    Transform* GetChild(int index) const;
    // Re-parents the object; with worldPositionStays the world pose is kept, otherwise the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vector3 localPosition() const { return localPosition_; }
    void localPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void localRotation(Quaternion q);
    Vector3 localEulerAngles() const;
    void localEulerAngles(Vector3 degrees);
    Vector3 localScale() const { return localScale_; }
    void localScale(Vector3 s);

    Vector3 position() const;
    void position(Vector3 world);
    Quaternion rotation() const;
    void rotation(Quaternion world);
    Vector3 eulerAngles() const;
    void eulerAngles(Vector3 degrees);
    // Scale in world space, ignoring skew.
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

    Matrix4 localMatrix() const;
    Matrix4 localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    // This transform's position and rotation in `ancestor`'s frame without its scale (its lossy
    // scale applied to the offset), built from local values only so a moving ancestor does not make
    // the result drift by rounding. An object that is not below `ancestor` is measured from the root.
    void PoseUnder(const SceneObject& ancestor, Vector3& position, Quaternion& rotation) const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Counts every change of this transform's local values; cheap change detection for systems.
    unsigned version() const { return version_; }
    // Counts every change of any transform's local values or parent: while it stands still, every
    // cached world value is good without looking up the chain.
    static std::uint64_t edits() { return edits_; }
    static void NoteEdit() { ++edits_; }
    // Changes whenever the world matrix is worked out anew, because this transform or one above it
    // changed: an unchanged stamp means an unchanged world pose and scale. Never 0.
    std::uint64_t worldStamp() const {
        refreshWorld();
        return worldStamp_;
    }

private:
    friend class SceneObject;  // keeps parent_ in step with the tree

    // Works out the world matrix, rotation and scale again if this transform or one above it changed.
    void refreshWorld() const;

    // The fields the freshness check reads come first, so a transform that is still good costs a
    // line of cache to ask; the world values it keeps follow the local ones.
    SceneObject* owner_;
    // The parent object's transform, kept here so world math up the chain reads transforms alone.
    Transform* parent_ = nullptr;
    mutable std::uint64_t checkedAt_ = 0;    // edits() when the chain was last found good
    // The world matrix, rotation and lossy scale as last worked out, good while this transform's
    // version, its parent and the parent's own stamp are those it was made from. Each new matrix
    // gets a fresh stamp, so a change anywhere up the chain reaches every descendant without
    // visiting it.
    mutable std::uint64_t worldStamp_ = 0;   // 0: never worked out
    mutable std::uint64_t worldParentStamp_ = 0;
    mutable const Transform* worldParent_ = nullptr;
    unsigned version_ = 0;
    mutable unsigned worldVersion_ = 0;
    Vector3 localPosition_{0, 0, 0};
    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Matrix4 world_{1.0f};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    mutable Vector3 worldScale_{1, 1, 1};
    static inline std::uint64_t edits_ = 1;
};

}  // namespace roomie
