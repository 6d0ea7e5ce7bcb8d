#pragma once
// The running game: the scene tree, the frame loop, time, screen, random, scenes and systems.
// One world exists at a time and is reached through World::Current().
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace roomie {

// Builds the named scene's objects under `staging` (an inactive holder) or returns an error.
using SceneLoaderFn = std::function<bool(const std::string& scene, SceneObject& staging, std::string& error)>;

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // Systems, called in the order added within each phase of the frame. The world adds none itself:
    // AddEngineSystems (engine/platform/EngineSystems.h) adds them in frame order.
    template <class T>
    T* AddSystem(std::unique_ptr<T> system);
    template <class T>
    T* GetSystem() const;

    // One whole frame of `unscaledSeconds`.
    void Frame(float unscaledSeconds);

    // The tree.
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    int rootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject* root(int index) const { return roots_[index].get(); }
    // Every object in hierarchy order (roots in order, each object before its children).
    std::vector<SceneObject*> AllObjects(bool includeInactive = true) const;
    // An inactive holder outside the scene: templates live here and never run.
    SceneObject& templates() { return *templates_; }

    // Object life.
    static void Destroy(SceneObject* object, float delaySeconds = 0);
    static void Destroy(Behaviour* behaviour, float delaySeconds = 0);
    static void DestroyImmediate(SceneObject* object);
    static void DestroyImmediate(Behaviour* behaviour);
    static void DontDestroyOnLoad(SceneObject* object);
    // Deep copy of the subtree, references inside it remapped to the copy. Under `parent` the copy
    // keeps the original's local pose; at the root, its world pose. Defined with the copying itself in
    // engine/data/TemplateCopy.cpp, since a copy needs every behaviour's reflected fields.
    static SceneObject* Instantiate(SceneObject* original, Transform* parent = nullptr);
    static SceneObject* Instantiate(SceneObject* original, Vector3 position, Quaternion rotation,
                                    Transform* parent = nullptr);

    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // First active object with that name, in hierarchy order.
    static SceneObject* Find(const std::string& name);

    // Scenes. A load requested during a frame takes effect at the end of that frame; an asynchronous
    // one is read at the end of this frame and becomes active at the end of the next.
    void SetSceneLoader(SceneLoaderFn loader) { loader_ = std::move(loader); }
    // Loads at once, outside the frame loop (start-up, tests). False with the loader's error.
    bool LoadSceneNow(const std::string& name, std::string& error);
    void LoadScene(const std::string& name);
    void LoadSceneAsync(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    bool loading() const { return !pendingScene_.empty() || asyncStaged_ != nullptr; }

    TimeState& time() { return time_; }
    ScreenState& screen() { return screen_; }
    RandomGenerator& random() { return random_; }
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    void NotifyQuit();

    // Internal to the core: behaviour bookkeeping.
    void RegisterAwake(Behaviour& b);
    void NotifyDisabled(Behaviour& b);

private:
    struct PendingDestroy {
        HandleId target;
        bool isObject;
        double dueTime;  // scaled time, like the game's other delays
    };

    // Gives every object under the roots its SceneObject::hierarchyIndex, if the tree changed since.
    void numberHierarchy() const;
    void runFixedSteps();
    // Calls `hook` on each started, enabled behaviour listed for it; the list is read as it was
    // when the pass began (behaviours woken meanwhile wait for the next one).
    template <class Hook>
    void runHook(int list, const char* name, Hook hook);
    void listHooks(Behaviour& b);
    void runStarts();
    void endOfFrame();
    void processDestroys();
    void switchScene(std::unique_ptr<SceneObject> staged, const std::string& name);
    std::unique_ptr<SceneObject> stageScene(const std::string& name, std::string& error);
    void destroyNow(SceneObject& object);
    void destroyNow(Behaviour& behaviour);
    void teardown(SceneObject& object);
    std::unique_ptr<SceneObject> detach(SceneObject& object);
    void attach(std::unique_ptr<SceneObject> object, SceneObject* parent);

    std::vector<std::unique_ptr<EngineSystem>> systems_;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::unique_ptr<SceneObject> templates_;
    std::vector<Behaviour*> behaviours_;   // awoken behaviours; null where one was destroyed
    // Per frame hook (fixed update, update, late update): the slots in behaviours_ of those whose
    // class overrides it, in the same order.
    enum HookList { kFixedUpdateList, kUpdateList, kLateUpdateList, kHookLists };
    std::vector<int> hooked_[kHookLists];
    std::vector<Ref<Behaviour>> pendingStart_;  // woken, not yet started
    std::vector<Ref<Behaviour>> startBatch_;    // the pass being started; kept to reuse its memory
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<PendingDestroy> dueDestroys_;   // this frame's share of pendingDestroys_
    bool compactNeeded_ = false;
    mutable std::uint64_t numberedTree_ = ~0ull;  // SceneObject::treeVersion() when last numbered
    TimeState time_;
    ScreenState screen_;
    RandomGenerator random_;
    SceneLoaderFn loader_;
    std::string activeScene_;
    std::string pendingScene_;
    bool pendingAsync_ = false;
    std::unique_ptr<SceneObject> asyncStaged_;
    std::string asyncStagedName_;
    bool quitRequested_ = false;
    bool quitNotified_ = false;

    friend class SceneObject;
    friend class Behaviour;
    friend class BehaviourFault;
    friend class TemplateCopy;
};

template <class T>
T* World::AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systemsByType_[std::type_index(typeid(T))] = raw;
    systems_.push_back(std::move(system));
    return raw;
}

template <class T>
T* World::GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) {
    for (SceneObject* o : Current().AllObjects(includeInactive))
        if (T* t = o->GetComponent<T>())
            if (includeInactive || t->enabled()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (SceneObject* o : Current().AllObjects(includeInactive))
        for (T* t : o->GetComponents<T>())
            if (includeInactive || t->enabled()) out.push_back(t);
    return out;
}

class SceneManager {
public:
    static void LoadScene(const std::string& name) { World::Current().LoadScene(name); }
    static void LoadSceneAsync(const std::string& name) { World::Current().LoadSceneAsync(name); }
    static const std::string& GetActiveSceneName() { return World::Current().activeSceneName(); }
};

}  // namespace roomie
