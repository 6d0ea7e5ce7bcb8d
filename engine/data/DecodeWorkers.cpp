/*
 * Runs posted jobs on a fixed set of threads: Post queues a job under the mutex and wakes one
 * thread, and the threads take jobs from the front until the destructor sets stopping_.
 */
#include "engine/data/DecodeWorkers.h"

#include <algorithm>

namespace roomie {

// A reported core count of 0 (unknown) or 1 gives one thread; 8 is clamped to 5 and gives four.
DecodeWorkers& DecodeWorkers::Shared() {
    // One core stays with the main thread, which builds the scene meanwhile.
    static DecodeWorkers workers(std::clamp(std::thread::hardware_concurrency(), 2u, kMaxThreads + 1) - 1);
    return workers;
}

DecodeWorkers::DecodeWorkers(unsigned threads) {
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) threads_.emplace_back([this] { work(); });
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void DecodeWorkers::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void DecodeWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the mutex released, so other threads can take jobs and Post need not wait for
        // a decode.
        job();
    }
}

}  // namespace roomie
