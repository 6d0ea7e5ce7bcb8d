/*
 * Writes the header field by field and then each sample as a 16-bit integer, creating the target
 * folder first and replacing an existing file. All sizes are computed from the clip length before
 * anything is written, so the file is produced in one forward pass without seeking back. Failures
 * to open or write are reported as std::runtime_error.
 */
#include "WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace roomie {

namespace {
constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kFmtChunkSize = 16;
// 4 bytes for "WAVE", 8 + 16 for the format chunk and 8 for the data chunk's header.
constexpr std::uint32_t kHeaderTail = 36; // RIFF size minus data bytes
constexpr double kFullScale = 32767.0;

void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first, as WAV requires, whatever the byte order of the machine.
    const char bytes[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}

void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
} // namespace

void WavWriter::write(const std::filesystem::path& path, const Clip& clip) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
    const auto dataBytes = static_cast<std::uint32_t>(clip.size() * sizeof(std::int16_t));
    // Bytes per frame: 1 * 16 / 8 = 2. The byte rate below is this times the sample rate.
    const std::uint16_t blockAlign = kChannels * kBitsPerSample / 8;
    out.write("RIFF", 4);
    put32(out, kHeaderTail + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, kFmtChunkSize);
    put16(out, kPcmFormat);
    put16(out, kChannels);
    put32(out, kSampleRate);
    put32(out, kSampleRate * blockAlign);
    put16(out, blockAlign);
    put16(out, kBitsPerSample);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : clip.samples()) {
        // Clamping must come before the conversion: 1.2 would scale to 39320, which doesn't fit in
        // 16 bits and would flip to a negative sample. Full scale maps to 32767 and -32767.
        const double clamped = std::clamp(static_cast<double>(s), -1.0, 1.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * kFullScale))));
    }
    if (!out) {
        throw std::runtime_error("failed writing " + path.string());
    }
}

} // namespace roomie
