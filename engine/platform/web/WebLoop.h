#pragma once
// Hands the engine's frames to the browser: one frame per animation frame, lasting the time that
// passed since the last one. After every frame (and whenever Saved() is asked) a commit of the
// stored preferences is written through to IndexedDB; a page being hidden commits at once, since
// the browser may discard a hidden page without warning. When the game quits, the loop ends.
// Exported to the page: roomie_web_leave (Leave) and roomie_web_input_frame (InputFrame).
#include <cstdint>

namespace roomie {

class Engine;

class WebLoop {
public:
    // Starts the loop and returns; the engine must outlive the page.
    static void Start(Engine& engine);
    // Writes the store through to IndexedDB if it committed since the last call.
    static void Saved();
    // Another tab takes the save over: commit, write it and run no more frames.
    static void Leave();
    // A frame at once, inside the page's touch-end event (what it opens counts as the touch's).
    static void InputFrame();

private:
    static void frame(void* self);
    explicit WebLoop(Engine& engine);
    void run();

    Engine& engine_;
    std::uint64_t savedCommits_ = 0;
    double lastMs_ = -1;
    bool left_ = false;
};

}  // namespace roomie
