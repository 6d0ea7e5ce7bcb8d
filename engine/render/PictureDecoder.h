#pragma once
// Decodes picture files on a few worker threads. A scene names its pictures long before the first
// frame draws them; decoding them side by side while the scene starts saves the main thread from
// decoding them one after another in the middle of that frame. Where there are no threads (a
// browser page without shared memory) nothing starts and pictures decode on first use as before.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace roomie {

class PictureDecoder {
public:
    // Memory mapped for one decoded picture and unmapped with it. A block a worker took from the
    // heap would go back to that worker's own heap when the main thread frees it, and stay
    // resident there; these pages go back to the system.
    class Pages {
    public:
        explicit Pages(std::size_t size);  // data() null when the system has no pages to give
        Pages(const Pages&) = delete;
        Pages& operator=(const Pages&) = delete;
        ~Pages();
        std::uint8_t* data() const { return data_; }
        std::size_t size() const { return size_; }

    private:
        std::uint8_t* data_ = nullptr;
        std::size_t size_ = 0;
    };

    // One file's decode, shared by the picture waiting for it and the worker doing it.
    struct Job {
        std::filesystem::path file;
        int width = 0, height = 0;  // what the header said; any other size is an error
        std::unique_ptr<Pages> rgba;  // set by a worker
        std::string error;
        bool ok = false;
        bool done = false;    // guarded by the decoder's lock
        bool queued = false;  // likewise: waiting for a worker
    };

    // The file's pixels as RGBA rows bottom-up, when it still holds a picture of the size given.
    static bool Decode(const std::filesystem::path& file, int width, int height, std::vector<std::uint8_t>& rgba,
                       std::string& error);
    // Until the job is done, then its pixels (false and the reason when it failed): one still queued
    // is taken back and decoded on the calling thread.
    static bool Take(Job& job, std::vector<std::uint8_t>& rgba, std::string& error);

    // Queues a decode; null where there are no threads to run it.
    static std::shared_ptr<Job> Start(std::filesystem::path file, int width, int height);
    // Takes a queued job back undone; one under way finishes on its own and is dropped then.
    static void Cancel(Job& job);
};

}  // namespace roomie
