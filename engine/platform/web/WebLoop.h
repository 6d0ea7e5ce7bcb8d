#pragma once
// Hands the engine's frames to the browser: one frame per animation frame, lasting the time that
// passed since the last one. After every frame (and whenever Saved() is asked) a commit of the
// stored preferences is written through to IndexedDB; a page being hidden commits at once, since
// the browser may discard a hidden page without warning. When the game quits, the loop ends.
#include <cstdint>

namespace roomie {

class Engine;

class WebLoop {
public:
    // Starts the loop and returns; the engine must outlive the page.
    static void Start(Engine& engine);
    // Writes the store through to IndexedDB if it committed since the last call.
    static void Saved();

private:
    static void frame(void* self);
    explicit WebLoop(Engine& engine);

    Engine& engine_;
    std::uint64_t savedCommits_ = 0;
    double lastMs_ = -1;
};

}  // namespace roomie
