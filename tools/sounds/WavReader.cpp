/*
 * Loads a whole WAV file into memory and walks its chunks until it finds the samples, which it
 * returns as one mono clip with the file's sample rate and channel count. The format chunk has to
 * come before the data chunk, because the data can only be decoded with the values taken from it.
 * Chunks of other kinds are skipped, and the first data chunk ends the walk.
 */
#include "WavReader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace roomie {

namespace {
constexpr std::size_t kRiffHeader = 12; // "RIFF" size "WAVE"
constexpr std::size_t kChunkHeader = 8;
constexpr double kFullScale = 32768.0;

std::uint32_t get32(const std::vector<unsigned char>& b, std::size_t at) {
    // WAV numbers are little-endian. The top byte is widened to unsigned first, because shifting
    // it by 24 as an int could run into the sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t get16(const std::vector<unsigned char>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
} // namespace

WavReader::Result WavReader::read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that can't be opened gives no bytes and so ends in the "not a WAV file" error below.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < kRiffHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        throw std::runtime_error(path.string() + ": not a WAV file");
    }
    Result result;
    int bits = 0;
    std::size_t at = kRiffHeader;
    while (at + kChunkHeader <= bytes.size()) {
        const std::uint32_t size = get32(bytes, at + 4);
        const std::size_t body = at + kChunkHeader;
        if (body + size > bytes.size()) {
            throw std::runtime_error(path.string() + ": truncated chunk");
        }
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            result.channels = get16(bytes, body + 2);
            result.sampleRate = static_cast<int>(get32(bytes, body + 4));
            bits = get16(bytes, body + 14);
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // bits is still 0 if no format chunk came first, so that order is rejected here too.
            if (bits != 16 || result.channels < 1) {
                throw std::runtime_error(path.string() + ": only 16-bit PCM is supported");
            }
            // Rounds down, so an incomplete last frame is dropped: 10 bytes of stereo give 2
            // frames of 4 bytes.
            const std::size_t frames = size / (2u * static_cast<std::size_t>(result.channels));
            result.clip = Clip(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                double sum = 0.0;
                for (int c = 0; c < result.channels; ++c) {
                    const std::size_t p = body + (f * static_cast<std::size_t>(result.channels) + c) * 2;
                    // The cast restores the sign: 0x8000 becomes -32768, which scales to exactly
                    // -1.0.
                    sum += static_cast<std::int16_t>(get16(bytes, p)) / kFullScale;
                }
                // Averaging instead of summing keeps the mix within -1 to 1 however many channels
                // there are.
                result.clip[f] = static_cast<float>(sum / result.channels);
            }
            return result;
        }
        // Chunks are padded to an even length, and the pad byte isn't counted in size: a 5-byte
        // body at 20 puts the next chunk at 26.
        at = body + size + (size & 1u);
    }
    throw std::runtime_error(path.string() + ": no data chunk");
}

} // namespace roomie
