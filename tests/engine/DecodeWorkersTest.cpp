// The decoding threads: every job posted runs, and none on the thread that posted it.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include "engine/data/DecodeWorkers.h"

namespace roomie {
namespace {

TEST(DecodeWorkersTest, JobsRunOffThePostingThread) {
    DecodeWorkers workers(3);
    std::atomic<int> done = 0;
    std::atomic<bool> onCaller = false;
    std::vector<std::future<void>> finished;
    const auto caller = std::this_thread::get_id();
    for (int i = 0; i < 20; ++i) {
        auto job = std::make_shared<std::packaged_task<void()>>([&] {
            if (std::this_thread::get_id() == caller) onCaller = true;
            ++done;
        });
        finished.push_back(job->get_future());
        workers.Post([job] { (*job)(); });
    }
    for (auto& f : finished) f.wait();
    EXPECT_EQ(done, 20);
    EXPECT_FALSE(onCaller);
}

}  // namespace
}  // namespace roomie
