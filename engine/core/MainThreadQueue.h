#pragma once
// Work handed to the engine's main thread from any thread (an advert network's worker, a device
// callback). Post may be called from any thread at any time; the world runs what was posted at the
// start of its next frame, before input, so game state is only ever touched on the main thread.
#include <functional>
#include <thread>

namespace roomie {

class MainThreadQueue {
public:
    // Thread-safe. The work runs on the main thread at the start of the next frame.
    static void Post(std::function<void()> work);
    // Main thread: runs everything posted before this call, in posting order. Work posted while it
    // runs waits for the next call.
    static void RunPending();
    // Drops what is still waiting (the world that would have run it is going away).
    static void Clear();
    // The thread that owns the world; set when the world is made.
    static void SetMainThread(std::thread::id id);
    static bool IsMainThread();
};

}  // namespace roomie
