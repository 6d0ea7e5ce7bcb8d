/*
 * Drives the game one frame at a time and carries out the changes to the scene tree that those
 * frames ask for. Each frame advances the clock, runs fixed steps, starts newly woken behaviours,
 * calls their update hooks between the systems' phases, and finishes with queued destroys, scene
 * changes and list compaction. Hooks can create or destroy objects at nearly any point, so loops
 * here walk by slot index, swapped buffer or Ref. A destroyed behaviour leaves a null slot that is
 * closed only at the end of the frame, which keeps the indices in the hook lists valid until then.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/BehaviourFault.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace roomie {
namespace {

constexpr int kMaxFixedStepsPerFrame = 8;  // a long frame catches up at most this many physics steps
constexpr int kMaxStartPasses = 16;        // Start hooks that create behaviours get them started too
World* gCurrent = nullptr;

}  // namespace

World::World() {
    if (gCurrent) throw std::logic_error("only one World may exist at a time");
    gCurrent = this;
    MainThreadQueue::SetMainThread(std::this_thread::get_id());
    MainThreadQueue::Clear();  // nothing posted for an earlier world runs in this one
    templates_.reset(new SceneObject(*this, "#templates"));
    // Set directly, since the holder starts with activeInHierarchy_ false and has nothing to
    // propagate. It is not put in roots_, so AllObjects and the hierarchy numbering do not reach
    // it.
    templates_->activeSelf_ = false;
    // No systems of its own: the engine's start-up adds them in frame order (EngineSystems.cpp).
}

World::~World() {
    NotifyQuit();
    // Tear down with hooks, as a scene unload would, then drop the systems.
    while (!roots_.empty()) destroyNow(*roots_.back());
    // destroyNow stops short of detaching this holder, so it is torn down and freed by hand. That
    // happens before systems_ is cleared because teardown reports to every system, and gCurrent is
    // reset last so hooks can still call Current().
    teardown(*templates_);
    templates_.reset();
    systems_.clear();
    MainThreadQueue::Clear();
    gCurrent = nullptr;
}

World& World::Current() {
    if (!gCurrent) throw std::logic_error("no World is running");
    return *gCurrent;
}

World* World::CurrentOrNull() { return gCurrent; }

void World::NotifyQuit() {
    if (quitNotified_) return;
    // Raised before the calls, so a system that calls NotifyQuit again from OnQuit does not start
    // a second round. The destructor also calls this, after the game may already have done so.
    quitNotified_ = true;
    for (auto& s : systems_) s->OnQuit();
}

// ---- the frame -------------------------------------------------------------------------------

template <class Hook>
void World::runHook(int list, const char* name, Hook hook) {
    // Walked by index up to a fixed count because a hook may wake behaviours, and RegisterAwake
    // then appends to this list and to behaviours_, which can reallocate both. Slots are looked up
    // afresh each time, so one nulled by an earlier hook in the pass is skipped.
    const std::vector<int>& slots = hooked_[list];
    const std::size_t count = slots.size();
    for (std::size_t i = 0; i < count; ++i)
        if (Behaviour* b = behaviours_[static_cast<std::size_t>(slots[i])]; b && b->started_ && b->on_)
            BehaviourFault::Guard(b, name, [b, &hook] { hook(*b); });
}

void World::listHooks(Behaviour& b) {
    // The order must match the HookList enum, since the position here picks the list. listIndex_
    // has to be set before this method is called.
    constexpr Behaviour::FrameHook kBits[kHookLists] = {Behaviour::kFixedUpdateHook, Behaviour::kUpdateHook,
                                                        Behaviour::kLateUpdateHook};
    for (int list = 0; list < kHookLists; ++list)
        if (b.frameHooks() & kBits[list]) hooked_[list].push_back(b.listIndex_);
}

void World::Frame(float unscaledSeconds) {
    time_.unscaledDeltaTime = unscaledSeconds;
    // With a timeScale of 0.5, a frame of 0.016 s gives a deltaTime of 0.008 s. All clocks move
    // before any hook runs, so the whole frame sees one value of time.
    time_.deltaTime = unscaledSeconds * time_.timeScale;
    time_.unscaledTime += unscaledSeconds;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    MainThreadQueue::RunPending();  // work handed over from other threads since the last frame
    for (auto& s : systems_) s->OnFrameStart();
    runFixedSteps();
    // Comes after the fixed steps and before Update: a behaviour woken in a fixed step can get its
    // Start and first Update in this frame, but its first FixedUpdate waits for a later one, as
    // runHook skips whatever has not started.
    runStarts();
    runHook(kUpdateList, "Update", [](Behaviour& b) { b.Update(); });
    for (auto& s : systems_) s->OnAfterUpdate();
    runHook(kLateUpdateList, "LateUpdate", [](Behaviour& b) { b.LateUpdate(); });
    for (auto& s : systems_) s->OnAfterLateUpdate();
    for (auto& s : systems_) s->OnRender();
    endOfFrame();
}

void World::runFixedSteps() {
    const double step = time_.fixedDeltaTime;
    time_.fixedAccumulator += time_.deltaTime;
    int steps = 0;
    // With a step of 0.02 and 0.05 s accumulated, two steps run and about 0.01 s carries over to
    // the next frame. The small tolerance lets a sum that rounding left just under a full step
    // still count as one.
    while (time_.fixedAccumulator + 1e-7 >= step && steps < kMaxFixedStepsPerFrame) {
        time_.fixedAccumulator -= step;
        ++steps;
        time_.inFixedStep = true;
        runHook(kFixedUpdateList, "FixedUpdate", [](Behaviour& b) { b.FixedUpdate(); });
        for (auto& s : systems_) s->OnFixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
    // Drops the backlog once the cap is hit. A 0.5 s frame runs 8 steps of 0.02, which use 0.16 s,
    // and the remaining 0.34 s is discarded rather than making the following frames catch up too.
    // A remainder of up to one step is kept.
    if (steps == kMaxFixedStepsPerFrame && time_.fixedAccumulator > step) time_.fixedAccumulator = 0;
}

void World::runStarts() {
    // If A's Start creates B, B lands in pendingStart_ and the next pass starts it, in time for
    // this frame's Update. Whatever is left after the last pass stays queued for the next frame.
    for (int pass = 0; pass < kMaxStartPasses && !pendingStart_.empty(); ++pass) {
        // Two buffers kept between frames: a frame with nothing to start allocates nothing.
        startBatch_.clear();
        // The swap empties the queue before any Start runs, so behaviours woken by a Start are
        // appended to pendingStart_ and not to the vector being walked.
        startBatch_.swap(pendingStart_);
        bool startedAny = false;
        for (auto& ref : startBatch_) {
            Behaviour* b = ref.get();
            if (!b || b->destroyed_ || b->started_) continue;
            if (!b->on_) {
                pendingStart_.push_back(ref);  // waits until it is enabled
                continue;
            }
            b->started_ = true;
            startedAny = true;
            BehaviourFault::Guard(b, "Start", [b] { b->Start(); });
        }
        // A pass that started nothing leaves only disabled behaviours in the queue, and further
        // passes would just move them back and forth.
        if (!startedAny) break;
    }
}

void World::endOfFrame() {
    processDestroys();
    if (!pendingScene_.empty()) {
        const std::string name = std::move(pendingScene_);
        // A moved-from string has no guaranteed content, and both loading() and the check above
        // rely on this one being empty.
        pendingScene_.clear();
        std::string error;
        auto staged = stageScene(name, error);
        if (!staged) {
            Log::Error(error);   // a scene staged before, if any, still comes in next frame
        } else {
            // The newest request wins. A scene staged earlier and not yet switched in would otherwise
            // follow this one in, with templates this load has just retired (its references empty).
            if (asyncStaged_) {
                teardown(*asyncStaged_);
                asyncStaged_.reset();
            }
            if (pendingAsync_) {
                asyncStaged_ = std::move(staged);
                asyncStagedName_ = name;
            } else {
                switchScene(std::move(staged), name);
            }
        }
        pendingAsync_ = false;
    } else if (asyncStaged_) {
        // Reached only in a frame without a new request, so an asynchronous scene comes in at
        // least one frame after it was staged. The move empties asyncStaged_ before switchScene
        // begins, so loading() no longer counts it while the new scene wakes.
        switchScene(std::move(asyncStaged_), asyncStagedName_);
    }
    if (compactNeeded_) {
        // Closing the gaps shifts slots: in [A, null, C], C moves from 2 to 1. Each listIndex_ and
        // all hook lists are therefore rebuilt together, and only here, where no hook pass is
        // walking them. The order of waking is kept.
        behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr), behaviours_.end());
        for (auto& list : hooked_) list.clear();
        for (std::size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->listIndex_ = static_cast<int>(i);
            listHooks(*behaviours_[i]);
        }
        compactNeeded_ = false;
    }
    for (auto& s : systems_) s->OnFrameEnd();
}

void World::RegisterAwake(Behaviour& b) {
    // The index is the slot about to be filled, and listHooks reads it. Null slots are not reused,
    // so hooks keep running in the order of waking.
    b.listIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&b);
    listHooks(b);
    pendingStart_.emplace_back(&b);
}

void World::NotifyDisabled(Behaviour& b) {
    for (auto& s : systems_) s->OnBehaviourDisabled(b);
}

// ---- the tree --------------------------------------------------------------------------------

SceneObject* World::CreateObject(const std::string& name, SceneObject* parent) {
    std::unique_ptr<SceneObject> obj(new SceneObject(*this, name));
    SceneObject* raw = obj.get();
    attach(std::move(obj), parent);
    return raw;
}

// Hands ownership to the caller, with the object's own children still attached. The throw comes
// before any link has changed.
std::unique_ptr<SceneObject> World::detach(SceneObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &object; });
    if (it == list.end()) throw std::logic_error("scene object is not in its parent's list");
    std::unique_ptr<SceneObject> owned = std::move(*it);
    list.erase(it);
    object.linkParent(nullptr);
    object.isRoot_ = false;
    return owned;
}

void World::attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject* raw = object.get();
    ++SceneObject::treeVersion_;
    Transform::NoteEdit();
    raw->linkParent(parent);
    raw->isRoot_ = parent == nullptr;
    if (parent)
        parent->children_.push_back(std::move(object));
    else
        roots_.push_back(std::move(object));
    // Comes last so that whatever activation runs finds the object already linked and owned by its
    // parent or the root list.
    raw->propagateActive();
}

std::vector<SceneObject*> World::AllObjects(bool includeInactive) const {
    std::vector<SceneObject*> out;
    out.reserve(256);
    for (const auto& r : roots_) r->collect(out, includeInactive);
    return out;
}

void World::numberHierarchy() const {
    if (numberedTree_ == SceneObject::treeVersion_) return;
    // numberedTree_ starts at the largest value, so the first call always numbers. The counter
    // below runs on from one root to the next, which puts all of a root's objects before those of
    // the following root.
    numberedTree_ = SceneObject::treeVersion_;
    std::uint32_t next = 0;
    for (const auto& r : roots_) r->number(next);
}

// Builds a list of all active objects on each call, so the cost grows with the scene even when the
// match comes early.
SceneObject* World::Find(const std::string& name) {
    for (SceneObject* o : Current().AllObjects(false))
        if (o->name() == name) return o;
    return nullptr;
}

// ---- object life -----------------------------------------------------------------------------

void World::Destroy(SceneObject* object, float delay) {
    if (!object) return;
    World& w = object->world();
    // Stores the handle id and not the pointer, so a target that dies before its time simply fails
    // to resolve. A delay of 0 is due at the end of the current frame; at a timeScale of 0.5, a
    // delay of 1 takes two real seconds.
    w.pendingDestroys_.push_back({object->handleId(), true, w.time_.time + delay});
}

void World::Destroy(Behaviour* behaviour, float delay) {
    if (!behaviour) return;
    World& w = behaviour->object().world();
    w.pendingDestroys_.push_back({behaviour->handleId(), false, w.time_.time + delay});
}

void World::DestroyImmediate(SceneObject* object) {
    if (object) object->world().destroyNow(*object);
}

void World::DestroyImmediate(Behaviour* behaviour) {
    if (behaviour) behaviour->object().world().destroyNow(*behaviour);
}

void World::DontDestroyOnLoad(SceneObject* object) {
    if (!object) return;
    // Only whole roots survive a load, so a child is lifted to the root first.
    SceneObject* root = object;
    if (root->parent_) root->SetParent(nullptr, true);
    root->keepOnLoad_ = true;
}

void World::processDestroys() {
    if (pendingDestroys_.empty()) return;
    dueDestroys_.clear();
    // Due entries are moved out before anything is destroyed, because hooks may call Destroy and
    // grow pendingDestroys_. Such new requests wait for the next frame's pass, even with no delay.
    std::erase_if(pendingDestroys_, [this](const PendingDestroy& p) {
        if (p.dueTime > time_.time + 1e-9) return false;
        dueDestroys_.push_back(p);
        return true;
    });
    for (const auto& p : dueDestroys_) {
        Handled* h = HandleTable::Resolve(p.target);
        // Empty when the target was queued twice or went away with a parent destroyed earlier in
        // this loop.
        if (!h) continue;
        if (p.isObject)
            destroyNow(*static_cast<SceneObject*>(h));
        else
            destroyNow(*static_cast<Behaviour*>(h));
    }
}

// Runs the end-of-life hooks for a subtree, children before the object itself, but frees nothing;
// the caller does that. The flag set first makes a nested call on the same object return at once.
void World::teardown(SceneObject& object) {
    if (object.destroying_) return;
    object.destroying_ = true;
    // Refs, because a hook run for one child may destroy a sibling or change the children list.
    std::vector<Ref<SceneObject>> kids;
    for (auto& c : object.children_) kids.emplace_back(c.get());
    for (auto& c : kids)
        if (c) teardown(*c);
    std::vector<Ref<Behaviour>> parts;
    for (auto& b : object.behaviours_) parts.emplace_back(b.get());
    for (auto& b : parts) {
        if (!b || b->destroyed_) continue;
        Behaviour& beh = *b;
        if (beh.on_) {
            beh.on_ = false;
            NotifyDisabled(beh);
            BehaviourFault::Guard(&beh, "OnDisable", [&beh] { beh.OnDisable(); });
        }
        // Set before OnDestroy, so GetComponent no longer returns this behaviour while its last
        // hook runs.
        beh.destroyed_ = true;
        if (beh.awoken_) BehaviourFault::Guard(&beh, "OnDestroy", [&beh] { beh.OnDestroy(); });
        for (auto& s : systems_) s->OnBehaviourDestroyed(beh);
        // A negative index means it was never registered as awake and has no slot. The slot is
        // nulled rather than erased, as a hook pass may be walking the list.
        if (beh.listIndex_ >= 0) {
            behaviours_[beh.listIndex_] = nullptr;
            compactNeeded_ = true;
        }
    }
    for (auto& s : systems_) s->OnObjectDestroyed(object);
}

void World::destroyNow(SceneObject& object) {
    if (object.destroying_) return;
    const Ref<SceneObject> handle(&object);
    teardown(object);
    // Asked again through the handle because hooks run by teardown may already have freed the
    // object.
    if (SceneObject* o = handle.get()) {
        if (o == templates_.get()) return;
        std::unique_ptr<SceneObject> owned = detach(*o);
        owned.reset();
    }
}

void World::destroyNow(Behaviour& b) {
    if (b.destroyed_) return;
    const Ref<Behaviour> handle(&b);
    if (b.on_) {
        b.on_ = false;
        NotifyDisabled(b);
        BehaviourFault::Guard(&b, "OnDisable", [&b] { b.OnDisable(); });
    }
    // OnDisable may have destroyed this very behaviour through DestroyImmediate, in which case the
    // nested call has done the rest and b no longer exists.
    if (!handle) return;
    b.destroyed_ = true;
    if (b.awoken_) BehaviourFault::Guard(&b, "OnDestroy", [&b] { b.OnDestroy(); });
    for (auto& s : systems_) s->OnBehaviourDestroyed(b);
    if (b.listIndex_ >= 0) {
        behaviours_[b.listIndex_] = nullptr;
        compactNeeded_ = true;
    }
    auto& list = b.owner_->behaviours_;
    // Erasing the owning pointer frees b, so nothing may touch it after this.
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &b; }), list.end());
}

// ---- scenes ----------------------------------------------------------------------------------

std::unique_ptr<SceneObject> World::stageScene(const std::string& name, std::string& error) {
    if (!loader_) {
        error = "no scene loader is installed";
        return nullptr;
    }
    std::unique_ptr<SceneObject> staging(new SceneObject(*this, "#staging"));
    // Keeps the objects asleep while the loader builds them; switchScene wakes them once they are
    // roots.
    staging->activeSelf_ = false;
    if (!loader_(name, *staging, error)) {
        teardown(*staging);  // nothing in it ever ran, so no hook runs here either
        return nullptr;
    }
    return staging;
}

void World::switchScene(std::unique_ptr<SceneObject> staged, const std::string& name) {
    // Only roots not marked to survive are listed, as Refs, since destroying one may take another
    // with it. Roots that stay keep their places ahead of the new scene's.
    std::vector<Ref<SceneObject>> old;
    for (auto& r : roots_)
        if (!r->keepOnLoad_) old.emplace_back(r.get());
    for (auto& o : old)
        if (o) destroyNow(*o);
    // Changed between the two halves, so hooks of the old scene still read the old name and those
    // of the new scene read the new one.
    activeScene_ = name;
    // Move everything in first, then wake it in order, so lookups during creation steps see the
    // whole new scene.
    std::vector<SceneObject*> fresh;
    while (!staged->children_.empty()) {
        // Taken from the front to keep the order of siblings. The links are set by hand because
        // attach would wake each object as soon as it arrived.
        std::unique_ptr<SceneObject> child = std::move(staged->children_.front());
        staged->children_.erase(staged->children_.begin());
        child->linkParent(nullptr);
        child->isRoot_ = true;
        ++SceneObject::treeVersion_;
        Transform::NoteEdit();
        fresh.push_back(child.get());
        roots_.push_back(std::move(child));
    }
    // Waking one root may destroy another, so the raw pointers are turned into Refs before the
    // first one wakes.
    std::vector<Ref<SceneObject>> handles(fresh.begin(), fresh.end());
    for (auto& h : handles)
        if (h) h->propagateActive();
    for (auto& s : systems_) s->OnSceneLoaded();
}

bool World::LoadSceneNow(const std::string& name, std::string& error) {
    auto staged = stageScene(name, error);
    // Staging comes first, so a failed load leaves the running scene untouched.
    if (!staged) return false;
    switchScene(std::move(staged), name);
    return true;
}

void World::LoadScene(const std::string& name) {
    // There is a single slot, so a later request in the same frame replaces an earlier one along
    // with its mode: LoadScene of A followed by LoadSceneAsync of B reads only B, asynchronously.
    pendingScene_ = name;
    pendingAsync_ = false;
}

void World::LoadSceneAsync(const std::string& name) {
    pendingScene_ = name;
    pendingAsync_ = true;
}

}  // namespace roomie
