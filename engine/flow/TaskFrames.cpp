#include "engine/flow/TaskFrames.h"

#include <new>

namespace roomie {
namespace {

constexpr std::size_t kGrain = 64;            // bytes: frames are kept in sizes of this step
constexpr std::size_t kClasses = 64;          // so up to 4 KiB; larger frames go to the heap as asked
constexpr int kKeptPerClass = 16;             // more finished frames of one size are given back

struct FreeFrame {
    FreeFrame* next;
};

struct Shelf {
    FreeFrame* first = nullptr;
    int count = 0;
};

Shelf shelves[kClasses];

// The shelf of a frame of `bytes`, or -1 when it is too large to keep.
int shelfOf(std::size_t bytes) {
    const std::size_t index = (bytes + kGrain - 1) / kGrain;
    return index == 0 || index > kClasses ? -1 : static_cast<int>(index - 1);
}

}  // namespace

void* TaskFrames::Allocate(std::size_t bytes) {
    const int s = shelfOf(bytes);
    if (s < 0) return ::operator new(bytes);
    Shelf& shelf = shelves[s];
    if (FreeFrame* f = shelf.first) {
        shelf.first = f->next;
        --shelf.count;
        return f;
    }
    return ::operator new((static_cast<std::size_t>(s) + 1) * kGrain);
}

void TaskFrames::Release(void* frame, std::size_t bytes) {
    if (!frame) return;
    const int s = shelfOf(bytes);
    if (s < 0 || shelves[s].count >= kKeptPerClass) {
        ::operator delete(frame);
        return;
    }
    Shelf& shelf = shelves[s];
    shelf.first = new (frame) FreeFrame{shelf.first};
    ++shelf.count;
}

int TaskFrames::kept() {
    int n = 0;
    for (const Shelf& s : shelves) n += s.count;
    return n;
}

}  // namespace roomie
