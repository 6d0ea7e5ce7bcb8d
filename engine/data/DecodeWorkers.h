#pragma once
// A few threads that decode asset files ahead of need while the main thread goes on building a
// scene. Jobs must touch nothing shared; the main thread collects what they made through futures.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace roomie {

class DecodeWorkers {
public:
    static constexpr unsigned kMaxThreads = 4;

    // The process's workers, started at the first use.
    static DecodeWorkers& Shared();

    explicit DecodeWorkers(unsigned threads);
    // Jobs not started by then are dropped (their futures report a broken promise).
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    void Post(std::function<void()> job);

private:
    void work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace roomie
