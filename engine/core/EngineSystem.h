#pragma once
// A part of the engine that takes part in the frame (input, physics, flow, animation, audio, render,
// stored preferences). The world calls each phase on every system in the order they were added.
namespace roomie {

class Behaviour;
class SceneObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void OnFrameStart() {}            // input events of this frame
    virtual void OnFixedStep(float /*seconds*/) {}  // after FixedUpdate: physics step and its hooks
    virtual void OnAfterUpdate() {}           // timed sequences, delayed calls, tweens, animation
    virtual void OnAfterLateUpdate() {}       // last look at the frame before it is drawn
    virtual void OnRender() {}
    virtual void OnFrameEnd() {}              // after destroys and scene switch: commit, audio upkeep
    virtual void OnQuit() {}
    // Notifications while objects come and go.
    virtual void OnBehaviourDisabled(Behaviour&) {}
    virtual void OnBehaviourDestroyed(Behaviour&) {}
    virtual void OnObjectDestroyed(SceneObject&) {}
    virtual void OnSceneLoaded() {}
};

}  // namespace roomie
