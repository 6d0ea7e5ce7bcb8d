/*
 * Enters the engine's own parts in the type registry through one explicit list, with separate
 * loader calls for some asset kinds. Engine's constructor does not call it directly: it runs the
 * registerTypes callback from its config, before it builds the world and so before a scene can
 * load. A new engine part needs both its include and its line here.
 */
#include "engine/platform/EngineTypes.h"

#include "engine/anim/Animator.h"
#include "engine/anim/LegacyAnimation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ads/AdCloseControl.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConeTwistJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace roomie {

void RegisterEngineTypes() {
    // One line per engine part, grouped by folder.
    TypeRegistry::Register<Camera>();
    // Rendering: the asset types register their loaders with them.
    TypeRegistry::Register<Texture>();
    TypeRegistry::Register<Sprite>();
    TypeRegistry::Register<Material>();
    TypeRegistry::Register<MeshRenderer>();
    TypeRegistry::Register<Light>();
    TypeRegistry::Register<RenderSettings>();
    TypeRegistry::Register<SpriteRenderer>();
    TypeRegistry::Register<TextMesh>();
    TypeRegistry::Register<ParticleEmitter>();
    // User interface.
    TypeRegistry::Register<Canvas>();
    TypeRegistry::Register<RectTransform>();
    TypeRegistry::Register<Image>();
    TypeRegistry::Register<Text>();
    TypeRegistry::Register<Button>();
    TypeRegistry::Register<Slider>();
    // Clips and controllers get only a loader call here, while the two animation types after them
    // are registered as types.
    AnimationClip::RegisterLoader();
    AnimatorController::RegisterLoader();
    TypeRegistry::Register<Animator>();
    TypeRegistry::Register<LegacyAnimation>();
    // Sound.
    AudioClip::RegisterLoader();
    TypeRegistry::Register<AudioSource>();
    TypeRegistry::Register<AudioListener>();
    // Physics, 3D and 2D; the bases too, so references to any collider read by name.
    TypeRegistry::Register<Collider>();
    // Collider2D is abstract, because halfExtents is pure virtual, so this entry serves references
    // and not creation. Its declaration arrives through BoxCollider2D.h, which is why it has no
    // include of its own.
    TypeRegistry::Register<Collider2D>();
    TypeRegistry::Register<RigidBody>();
    TypeRegistry::Register<BoxCollider>();
    TypeRegistry::Register<SphereCollider>();
    TypeRegistry::Register<CapsuleCollider>();
    TypeRegistry::Register<HingeJoint>();
    TypeRegistry::Register<ConeTwistJoint>();
    TypeRegistry::Register<FixedJoint>();
    // Not to be confused with RigidBody above, the 3D body: the names differ in the case of the b
    // as well as in the suffix.
    TypeRegistry::Register<Rigidbody2D>();
    TypeRegistry::Register<BoxCollider2D>();
}

}  // namespace roomie
