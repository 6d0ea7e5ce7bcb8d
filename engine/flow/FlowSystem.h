/*
 * Declares the scheduler behind Behaviour's sequences and delayed calls. Both kinds of entry refer
 * to their owner through a Ref, which lets the system notice that a behaviour is gone. Disabling a
 * behaviour ends its sequences but leaves its delayed calls pending; destroying it ends both.
 */
#pragma once
// Runs timed sequences and delayed calls by method name, after Update in every frame.
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/Behaviour.h"
#include "engine/flow/Task.h"

namespace roomie {

class FlowSystem : public EngineSystem {
public:
    ~FlowSystem() override;

    Coroutine Start(Behaviour& owner, Task task);
    void Stop(Coroutine c);
    void StopAll(const Behaviour& owner);
    std::size_t RunningCount(const Behaviour& owner) const;

    void Invoke(Behaviour& owner, const std::string& method, float delaySeconds);
    void CancelInvoke(const Behaviour& owner, const std::string& method);
    void CancelInvokes(const Behaviour& owner);
    bool IsInvoking(const Behaviour& owner, const std::string& method) const;

    void OnAfterUpdate() override;
    void OnBehaviourDisabled(Behaviour& b) override { StopAll(b); }
    void OnBehaviourDestroyed(Behaviour& b) override {
        StopAll(b);
        CancelInvokes(b);
    }

private:
    struct Sequence {
        unsigned long long id;
        Ref<Behaviour> owner;
        // Owned by the system, though Sequence copies share it: it must be destroyed exactly once,
        // when the entry is dropped.
        Task::Handle handle;
        bool stopped = false;
    };
    struct Delayed {
        unsigned long long order;
        Ref<Behaviour> owner;
        std::string method;
        double dueTime;
        long long earliestFrame;
    };

    // Resumes one sequence; false once it has ended (finished, failed or stopped).
    bool resume(Sequence& s);
    void runSequences();
    void runDelayedCalls();
    void sweep();

    std::vector<Sequence> sequences_;
    std::vector<Delayed> delayed_;
    // Shared by sequences and delayed calls. It starts at 1 because 0 in running_ means that no
    // sequence is being resumed.
    unsigned long long nextId_ = 1;
    unsigned long long running_ = 0;
};

}  // namespace roomie
