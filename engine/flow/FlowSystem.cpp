/*
 * Schedules coroutines and delayed method calls against the world's scaled time and frame count. A
 * waiting coroutine writes its wake time and earliest frame into its own promise, and runSequences
 * compares both with the clock before resuming it. Stopping only sets a flag; sweep destroys the
 * frames at the end of the phase, so a sequence can stop itself or others while the list is being
 * walked. Delayed calls live in a list of their own and are looked up by method name again when
 * they fall due.
 */
#include "engine/flow/FlowSystem.h"

#include <algorithm>

#include "engine/core/BehaviourFault.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/WorldRefResolver.h"

namespace roomie {

// At time 2.0, a wait of 0.5 sets wakeTime to 2.5. The frame bound makes even a wait of zero
// seconds last until the next frame.
void WaitSeconds::await_suspend(Task::Handle h) const {
    const TimeState& t = World::Current().time();
    h.promise().wakeTime = t.time + seconds;
    h.promise().earliestFrame = t.frameCount + 1;
}

void NextFrame::await_suspend(Task::Handle h) const {
    const TimeState& t = World::Current().time();
    h.promise().wakeTime = t.time;
    h.promise().earliestFrame = t.frameCount + 1;
}

// Sequences still waiting hold suspended frames that nothing else frees.
FlowSystem::~FlowSystem() {
    for (auto& s : sequences_)
        if (s.handle) s.handle.destroy();
}

bool FlowSystem::resume(Sequence& s) {
    running_ = s.id;
    s.handle.resume();
    running_ = 0;
    // The promise can still be read after the body has ended, because final_suspend suspends and
    // leaves the frame to this class to destroy.
    if (s.handle.promise().error) {
        BehaviourFault::Report(s.owner.get(), "a timed sequence", s.handle.promise().error);
        return false;
    }
    return !s.stopped && !s.handle.done();
}

// Takes the frame over from the task. An empty task yields an empty Coroutine; a body that ends
// before its first wait is destroyed here, and the id returned for it matches nothing in the list.
Coroutine FlowSystem::Start(Behaviour& owner, Task task) {
    Task::Handle h = task.release();
    if (!h) return {};
    Sequence s{nextId_++, Ref<Behaviour>(&owner), h};
    const unsigned long long id = s.id;
    // Run to the first wait now; it joins the list only if it is still running then.
    if (!resume(s)) {
        h.destroy();
        return {id};
    }
    sequences_.push_back(s);
    return {id};
}

void FlowSystem::Stop(Coroutine c) {
    for (auto& s : sequences_)
        if (s.id == c.id) s.stopped = true;
}

void FlowSystem::StopAll(const Behaviour& owner) {
    // Sequences whose owner no longer exists are flagged along the way.
    for (auto& s : sequences_)
        if (s.owner.get() == &owner || !s.owner) s.stopped = true;
}

std::size_t FlowSystem::RunningCount(const Behaviour& owner) const {
    return static_cast<std::size_t>(std::count_if(sequences_.begin(), sequences_.end(), [&](const Sequence& s) {
        return !s.stopped && s.owner.get() == &owner;
    }));
}

// The sweep comes last, so that sequences stopped by a delayed call are freed in the same frame.
void FlowSystem::OnAfterUpdate() {
    runSequences();
    runDelayedCalls();
    sweep();
}

void FlowSystem::runSequences() {
    const TimeState& t = World::Current().time();
    const std::size_t count = sequences_.size();  // sequences started meanwhile wait for their time
    for (std::size_t i = 0; i < count; ++i) {
        if (sequences_[i].stopped) continue;
        auto& p = sequences_[i].handle.promise();
        // The small tolerance absorbs rounding: 0.1f is about 0.1000000015 as a double, and a
        // frame at time 0.1 should still count as having reached it.
        if (t.frameCount < p.earliestFrame || t.time + 1e-6 < p.wakeTime) continue;
        // Resumed through a copy and written back by index, because the body may start another
        // sequence and make the vector reallocate. Indexes stay valid, as nothing is erased until
        // sweep.
        Sequence s = sequences_[i];
        const bool alive = resume(s);
        sequences_[i].stopped = sequences_[i].stopped || !alive;
    }
}

void FlowSystem::sweep() {
    // Compacted in place and in order (stable_partition would borrow scratch memory every frame).
    auto kept = sequences_.begin();
    // With A stopped, B running and C stopped, the frames of A and C are destroyed, B moves to the
    // first slot and the erase below cuts off the other two.
    for (auto it = sequences_.begin(); it != sequences_.end(); ++it) {
        if (!it->stopped) {
            if (kept != it) *kept = *it;
            ++kept;
        } else if (it->id != running_) {
            it->handle.destroy();
        }
    }
    sequences_.erase(kept, sequences_.end());
}

void FlowSystem::Invoke(Behaviour& owner, const std::string& method, float delaySeconds) {
    const TypeInfo* type = TypeRegistry::FindFor(owner);
    if (!type || !type->FindMethod(method, 0)) return;  // an unknown name does nothing
    const TimeState& t = World::Current().time();
    // The id doubles as the order of the request, and the frame bound keeps a zero delay from
    // running before the next frame.
    delayed_.push_back({nextId_++, Ref<Behaviour>(&owner), method, t.time + delaySeconds, t.frameCount + 1});
}

void FlowSystem::CancelInvoke(const Behaviour& owner, const std::string& method) {
    std::erase_if(delayed_, [&](const Delayed& d) { return d.owner.get() == &owner && d.method == method; });
}

void FlowSystem::CancelInvokes(const Behaviour& owner) {
    std::erase_if(delayed_, [&](const Delayed& d) { return d.owner.get() == &owner || !d.owner; });
}

bool FlowSystem::IsInvoking(const Behaviour& owner, const std::string& method) const {
    return std::any_of(delayed_.begin(), delayed_.end(),
                       [&](const Delayed& d) { return d.owner.get() == &owner && d.method == method; });
}

void FlowSystem::runDelayedCalls() {
    const TimeState& t = World::Current().time();
    // Due calls leave delayed_ before the first one runs, so a called method may use Invoke or
    // CancelInvoke without disturbing this loop.
    std::vector<Delayed> due;
    for (auto it = delayed_.begin(); it != delayed_.end();) {
        if (t.frameCount >= it->earliestFrame && t.time + 1e-6 >= it->dueTime) {
            due.push_back(*it);
            it = delayed_.erase(it);
        } else {
            ++it;
        }
    }
    // Earlier due times go first: 1.2 runs before 1.3 even if it was requested later. Equal times
    // run in the order of their requests.
    std::stable_sort(due.begin(), due.end(), [](const Delayed& a, const Delayed& b) {
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    const WorldRefResolver resolver;
    for (const Delayed& d : due) {
        // Read again for each call, since an earlier call of this batch may have destroyed the
        // owner.
        Behaviour* b = d.owner.get();
        const TypeInfo* type = b ? TypeRegistry::FindFor(*b) : nullptr;
        const MethodInfo* m = type ? type->FindMethod(d.method, 0) : nullptr;
        if (!m) continue;
        try {
            m->invoke(b, {}, resolver);
        } catch (...) {
            // A call that throws is reported, and the rest of the batch still runs.
            BehaviourFault::Report(b, "delayed call " + d.method, std::current_exception());
        }
    }
}

}  // namespace roomie
