#pragma once
// Where sequences keep their coroutine frames. A finished sequence's frame is kept for the next one
// of about its size, so that a sequence started again and again (a blink every few seconds, a
// punch) stops asking the heap once each size has been seen. Main thread only, like the sequences.
#include <cstddef>

namespace roomie {

class TaskFrames {
public:
    static void* Allocate(std::size_t bytes);
    static void Release(void* frame, std::size_t bytes);
    // Frames kept for reuse, of every size.
    static int kept();
};

}  // namespace roomie
