// Generates every sound the game plays, deterministically, and checks their levels.
//   roomie_soundgen --out DIR NAME...   writes DIR/NAME.ogg (music, and clips Ogg makes smaller) or
//                                       DIR/NAME.wav for each listed clip
//   roomie_soundgen --list              prints the clip names
//   roomie_soundgen --check DIR         prints levels and loop seams, fails on clipping or clicks
#include "SoundCatalog.h"
#include "SoundChecker.h"
#include "OggWriter.h"
#include "WavWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

using roomie::CatalogEntry;
using roomie::SoundCatalog;

// The build lists the outputs it expects; both lists must agree or the build would either
// miss a clip or regenerate forever.
bool namesMatch(const SoundCatalog& catalog, const std::vector<std::string>& names) {
    const std::set<std::string> wanted(names.begin(), names.end());
    bool ok = true;
    for (const std::string& n : wanted) {
        if (catalog.find(n) == nullptr) {
            std::cerr << "unknown clip: " << n << "\n";
            ok = false;
        }
    }
    for (const CatalogEntry& e : catalog.entries()) {
        if (!wanted.contains(e.name)) {
            std::cerr << "clip not listed by the build: " << e.name << "\n";
            ok = false;
        }
    }
    return ok;
}

// Music always ships as Ogg Vorbis; other clips when that is smaller than the WAV (the Ogg
// headers outweigh the shortest ticks). The other format's stale file goes.
void writeClip(const CatalogEntry& entry, const roomie::Clip& clip, const std::filesystem::path& base) {
    std::filesystem::path wav = base, ogg = base;
    wav += ".wav";
    ogg += ".ogg";
    const std::vector<std::uint8_t> encoded = roomie::OggWriter::encode(clip);
    if (entry.kind == roomie::ClipKind::Music || encoded.size() < roomie::WavWriter::bytes(clip)) {
        roomie::OggWriter::write(ogg, encoded);
        std::filesystem::remove(wav);
    } else {
        roomie::WavWriter::write(wav, clip);
        std::filesystem::remove(ogg);
    }
}

int generate(const SoundCatalog& catalog, const std::filesystem::path& dir, const std::vector<std::string>& names) {
    if (!namesMatch(catalog, names)) {
        return 1;
    }
    // Clips are independent (each has its own seed), so they render in parallel.
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex log;
    auto worker = [&] {
        for (std::size_t i = next++; i < names.size(); i = next++) {
            try {
                const CatalogEntry& entry = *catalog.find(names[i]);
                writeClip(entry, entry.make(), dir / names[i]);
            } catch (const std::exception& e) {
                const std::lock_guard lock(log);
                std::cerr << names[i] << ": " << e.what() << "\n";
                failed = true;
            }
        }
    };
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    for (std::thread& t : pool) {
        t.join();
    }
    return failed ? 1 : 0;
}

int usage() {
    std::cerr << "usage: roomie_soundgen --out DIR NAME... | --list | --check DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SoundCatalog catalog;
    if (args.size() == 1 && args[0] == "--list") {
        for (const CatalogEntry& e : catalog.entries()) {
            std::cout << e.name << "\n";
        }
        return 0;
    }
    if (args.size() == 2 && args[0] == "--check") {
        return roomie::SoundChecker(catalog).run(args[1], std::cout) == 0 ? 0 : 1;
    }
    if (args.size() >= 2 && args[0] == "--out") {
        return generate(catalog, args[1], std::vector<std::string>(args.begin() + 2, args.end()));
    }
    return usage();
}
