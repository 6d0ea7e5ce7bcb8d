#include "engine/platform/EngineSystems.h"

#include <memory>
#include <stdexcept>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/flow/FlowSystem.h"
#include "engine/flow/TweenSystem.h"
#include "engine/haptics/HapticSystem.h"
#include "engine/haptics/HeadlessHaptics.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics2d/Physics2DWorld.h"
#include "engine/platform/PrefsCommitSystem.h"
#include "engine/ads/SimulatedAdNetwork.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UISystem.h"

namespace roomie {

bool AddEngineSystems(World& world, const EngineSystemsConfig& config, std::string& error) {
    // Every phase of a frame (docs/lifecycle.md) calls the systems in the order they are added here.
    // 1. frame start: this frame's input events, then the UI takes the pointer (marking it captured)
    //    before the colliders hear it, then the sound and microphone clocks advance
    world.AddSystem(std::make_unique<InputSystem>());
    if (config.ui) world.AddSystem(std::make_unique<UISystem>());
    // 2. physics steps: the 3D world, then the 2D one (and pointer events on 3D colliders at frame start)
    if (config.physics) {
        world.AddSystem(std::make_unique<PhysicsWorld>());
        world.AddSystem(std::make_unique<Physics2DWorld>());
    }
    // 5. after Update: timed sequences and delayed calls, then tweens, then animation
    world.AddSystem(std::make_unique<FlowSystem>());
    world.AddSystem(std::make_unique<TweenSystem>());
    world.AddSystem(std::make_unique<AnimationSystem>());
    // particles move and emit after LateUpdate, before they are drawn
    if (config.particleSeed) world.AddSystem(std::make_unique<ParticleSystem>(*config.particleSeed));
    // sound: after LateUpdate it notes what started; at frame end it drops finished one-shots
    if (config.audio) AddAudioSystem(world, *config.audio);
    bool ok = true;
    if (config.microphone) ok = AddMicrophoneSystem(world, *config.microphone, config.micFile, error);
    // vibration: a window hands it its device
    if (config.haptics) world.AddSystem(std::make_unique<HapticSystem>(std::make_unique<HeadlessHaptics>(*config.haptics)));
    // 7. render
    if (config.render) world.AddSystem(std::make_unique<RenderSystem>());
    // the advert network: its overlay's countdown at frame start, due events at frame end
    if (config.simulatedAds) {
        AdNetworkSettings ads;
        std::string why;
        if (!AdNetworkSettings::Read(ads, why)) Log::Warning("advert network settings: " + why);
        world.AddSystem(std::make_unique<SimulatedAdNetwork>(world, std::move(ads)));
    }
    // 8. frame end, after destroys and the scene switch: the stored-preference commit closes the frame
    if (config.prefs) world.AddSystem(std::make_unique<PrefsCommitSystem>(*config.prefs));
    return ok;
}

void AddEngineSystems(World& world, const EngineSystemsConfig& config) {
    std::string error;
    if (!AddEngineSystems(world, config, error)) throw std::runtime_error(error);
}

}  // namespace roomie
