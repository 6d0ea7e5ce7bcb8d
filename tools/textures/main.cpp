// Paints every game texture into a folder, plus a contact sheet for review.
// Usage: roomie_texgen --out DIR [--sheet FILE] [--font FILE] [--expect NAME...]
// With --expect, the run fails unless the painted set is exactly those names, so the build's
// list of outputs cannot drift from what the generator writes.

#include "ContactSheet.h"
#include "EyePainter.h"
#include "LabelFont.h"
#include "PngWriter.h"
#include "TextureCatalog.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

// Turns the command line into options, optionally checks the catalog's names, then paints and
// saves the jobs on worker threads and lays the results out on a sheet. The name check comes
// before any painting, so a mismatch stops the run with no texture written. Canvases come back in
// job order, which lets main pair each one with its job by index. Errors from every stage travel
// as exceptions to main, which prints the message and returns 1.
struct Options {
    std::filesystem::path out;
    std::optional<std::filesystem::path> sheet;
    std::filesystem::path font;
    std::optional<std::set<std::string>> expected;
};

Options parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Captures i by reference, so taking a value also moves the loop past it and it is not
        // parsed as an option.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                throw std::runtime_error(arg + " needs a value");
            }
            return argv[++i];
        };
        if (arg == "--out") {
            options.out = value();
        } else if (arg == "--sheet") {
            options.sheet = value();
        } else if (arg == "--font") {
            options.font = value();
        } else if (arg == "--expect") {
            // Engages the set even when no names follow; an empty list is still checked, and then
            // every painted name is reported. A repeated --expect starts a fresh set.
            options.expected.emplace();
            // Names run until the next argument that begins with "--": in "--expect a.png b.png
            // --out DIR", two names are taken and --out is left for the outer loop.
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
                options.expected->insert(argv[++i]);
            }
        } else {
            throw std::runtime_error("unknown argument " + arg);
        }
    }
    if (options.out.empty()) {
        throw std::runtime_error("--out DIR is required");
    }
    return options;
}

void checkExpected(const std::vector<roomie::TextureCatalog::Job>& jobs, const std::set<std::string>& expected) {
    std::set<std::string> painted;
    for (const auto& job : jobs) {
        painted.insert(job.path);
    }
    // Both directions are checked in full before throwing, so one run lists every missing and
    // every extra name.
    bool same = true;
    for (const auto& name : expected) {
        if (!painted.contains(name)) {
            std::cerr << "roomie_texgen: the build expects " << name << " but nothing paints it\n";
            same = false;
        }
    }
    for (const auto& name : painted) {
        if (!expected.contains(name)) {
            std::cerr << "roomie_texgen: " << name << " is painted but missing from the build's list\n";
            same = false;
        }
    }
    if (!same) {
        throw std::runtime_error("texture list out of date");
    }
}

// Paints and saves all jobs on a few threads (compressing the PNGs takes longer than painting);
// each job writes only its own slot and file, so the output is the same.
std::vector<roomie::Canvas> paintAndSaveAll(const std::vector<roomie::TextureCatalog::Job>& jobs,
                                            const std::filesystem::path& out) {
    std::vector<std::optional<roomie::Canvas>> slots(jobs.size());
    std::atomic<std::size_t> nextJob{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker. Every worker stops on its
        // first index past the end, so with 3 jobs and 8 threads the counter finishes at 11.
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            try {
                slots[i] = jobs[i].paint();
                roomie::PngWriter::write(*slots[i], out / jobs[i].path);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                failure = std::current_exception();
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the lower bound still gives one
    // worker.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    // Destroying the jthreads joins them. Until then, failure and slots may still be written, so
    // neither can be read before this line.
    pool.clear();
    if (failure) {
        std::rethrow_exception(failure);
    }
    std::vector<roomie::Canvas> canvases;
    for (auto& slot : slots) {
        // Every slot is filled here, because a job that left its slot empty has thrown and been
        // rethrown above.
        canvases.push_back(std::move(*slot));
    }
    return canvases;
}

} // namespace

int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        const auto jobs = roomie::TextureCatalog::jobs();
        if (options.expected) {
            checkExpected(jobs, *options.expected);
        }
        const std::vector<roomie::Canvas> canvases = paintAndSaveAll(jobs, options.out);
        roomie::ContactSheet sheet;
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            sheet.add(jobs[i].path, canvases[i]);
            if (jobs[i].path == "eyes.png") {
                const roomie::EyePainter eyes;
                sheet.add("eyes: open in game", eyes.preview(canvases[i], roomie::EyePainter::kOpenOffsetV));
                sheet.add("eyes: closed in game", eyes.preview(canvases[i], roomie::EyePainter::kClosedOffsetV));
                // Skips the first and last columns: if kColumns were 5, looks 1 to 3 would be
                // added.
                for (int look = 1; look < roomie::EyePainter::kColumns - 1; ++look)
                    sheet.add("eyes: look " + std::to_string(look),
                              eyes.preview(canvases[i], roomie::EyePainter::kOpenOffsetV, look));
            }
        }
        if (options.sheet) {
            // The font is loaded only when a sheet is requested, so --font has no effect without
            // --sheet.
            roomie::PngWriter::write(sheet.compose(roomie::LabelFont(options.font)), *options.sheet);
        }
    } catch (const std::exception& e) {
        std::cerr << "roomie_texgen: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
