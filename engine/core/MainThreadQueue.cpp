/*
 * Collects callables under a mutex and runs them later in one batch. Post appends, RunPending
 * takes the whole list and runs it through Guard, so one that throws doesn't stop the rest. Clear
 * discards the list unrun.
 */
#include "engine/core/MainThreadQueue.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/core/BehaviourFault.h"

namespace roomie {
namespace {

std::mutex gMutex;
std::vector<std::function<void()>> gPending;   // guarded by gMutex
std::atomic<std::thread::id> gMainThread{std::this_thread::get_id()};

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
    // An empty function would throw when called.
    if (!work) return;
    std::lock_guard<std::mutex> lock(gMutex);
    gPending.push_back(std::move(work));
}

void MainThreadQueue::RunPending() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(gMutex);
        batch.swap(gPending);
    }
    // Outside the lock: the work may post more.
    for (auto& work : batch) BehaviourFault::Guard(nullptr, "work handed over from another thread", work);
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so the dropped work is destroyed after unlocking and its captures'
    // destructors may call Post without deadlock.
    std::vector<std::function<void()>> dropped;
    std::lock_guard<std::mutex> lock(gMutex);
    dropped.swap(gPending);
}

void MainThreadQueue::SetMainThread(std::thread::id id) { gMainThread.store(id); }

bool MainThreadQueue::IsMainThread() { return gMainThread.load() == std::this_thread::get_id(); }

}  // namespace roomie
