#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>

#include <sys/mman.h>

#include <stb/stb_image.h>

#include "engine/core/Compat.h"

namespace roomie {
namespace {

// Decodes into what `buffer(bytes)` hands out (null: no memory), rows bottom-up as the engine keeps them.
template <class Buffer>
bool decode(const std::filesystem::path& file, int width, int height, std::string& error, Buffer&& buffer) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(file.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = stbi_failure_reason() ? stbi_failure_reason() : "unreadable image";
        return false;
    }
    bool ok = w == width && h == height;
    const std::size_t row = static_cast<std::size_t>(w) * 4;
    std::uint8_t* out = ok ? buffer(row * h) : nullptr;
    if (out) {
        // Files store the top row first.
        for (int y = 0; y < h; ++y) std::memcpy(out + (h - 1 - y) * row, data + y * row, row);
    } else {
        error = ok ? "no memory for its pixels" : "the picture changed size on disk";
        ok = false;
    }
    stbi_image_free(data);
    return ok;
}

void run(PictureDecoder::Job& job) {
    job.ok = decode(job.file, job.width, job.height, job.error, [&](std::size_t bytes) {
        job.rgba = std::make_unique<PictureDecoder::Pages>(bytes);
        return job.rgba->data();  // null when the pages could not be mapped
    });
}

// The workers, started with the first job and stopped when the program ends.
class Pool {
public:
    static Pool& Shared() {
        static Pool pool;
        return pool;
    }

    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            // Still marked queued: a picture that waits for one of these decodes it itself.
            queue_.clear();
        }
        wake_.notify_all();
        for (auto& t : workers_) t.join();
    }

    void Push(std::shared_ptr<PictureDecoder::Job> job) {
        {
            std::lock_guard lock(mutex_);
            if (workers_.empty()) startWorkers();
            job->queued = true;
            queue_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

    // True when the job was still queued and is now the caller's to run.
    bool TakeBack(PictureDecoder::Job& job) {
        std::lock_guard lock(mutex_);
        if (!job.queued) return false;
        job.queued = false;
        std::erase_if(queue_, [&](const auto& j) { return j.get() == &job; });
        return true;
    }

    void WaitDone(PictureDecoder::Job& job) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return job.done; });
    }

    void MarkDone(PictureDecoder::Job& job) {
        {
            std::lock_guard lock(mutex_);
            job.done = true;
        }
        done_.notify_all();
    }

private:
    // Few: the main thread and the driver's own threads want the rest of the machine, and each
    // worker keeps a heap of its own (stb_image's buffers) about the size of the largest picture.
    void startWorkers() {
        const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
        const unsigned count = std::clamp(cores / 4, 1u, 2u);
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { work(); });
    }

    void work() {
        for (;;) {
            std::shared_ptr<PictureDecoder::Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                job = std::move(queue_.front());
                queue_.pop_front();
                job->queued = false;
            }
            run(*job);
            MarkDone(*job);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::shared_ptr<PictureDecoder::Job>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace

PictureDecoder::Pages::Pages(std::size_t size) {
    void* p = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    data_ = static_cast<std::uint8_t*>(p);
    size_ = size;
}

PictureDecoder::Pages::~Pages() {
    if (data_) munmap(data_, size_);
}

bool PictureDecoder::Decode(const std::filesystem::path& file, int width, int height, std::vector<std::uint8_t>& rgba,
                            std::string& error) {
    return decode(file, width, height, error, [&](std::size_t bytes) {
        rgba.resize(bytes);
        return rgba.data();
    });
}

std::shared_ptr<PictureDecoder::Job> PictureDecoder::Start(std::filesystem::path file, int width, int height) {
    if constexpr (!compat::kThreads) return nullptr;
    auto job = std::make_shared<Job>();
    job->file = std::move(file);
    job->width = width;
    job->height = height;
    Pool::Shared().Push(job);
    return job;
}

bool PictureDecoder::Take(Job& job, std::vector<std::uint8_t>& rgba, std::string& error) {
    Pool& pool = Pool::Shared();
    if (pool.TakeBack(job)) {
        // Nobody else has it: straight into the picture, as without a worker.
        const bool ok = Decode(job.file, job.width, job.height, rgba, error);
        pool.MarkDone(job);
        return ok;
    }
    pool.WaitDone(job);
    if (!job.ok) {
        error = job.error;
        return false;
    }
    rgba.assign(job.rgba->data(), job.rgba->data() + job.rgba->size());
    job.rgba.reset();
    return true;
}

void PictureDecoder::Cancel(Job& job) { Pool::Shared().TakeBack(job); }

}  // namespace roomie
