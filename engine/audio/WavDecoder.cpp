/*
 * Turns the bytes of a RIFF/WAVE file into interleaved float samples. Decode walks the chunks in
 * file order: readFormat checks a format chunk, and convert uses the result on the first data
 * chunk, which ends the walk. The format has to come first, since the data cannot be split into
 * frames without it; other chunks are skipped. A failure returns false with the reason in error,
 * and out is written only after the checks have passed.
 */
#include "engine/audio/internal/WavDecoder.h"

#include <cstring>
#include <optional>

#include "engine/audio/AudioClip.h"

namespace roomie {
namespace {

constexpr std::size_t kRiffHeaderBytes = 12;     // "RIFF", size, "WAVE"
constexpr std::size_t kChunkHeaderBytes = 8;     // id, size
constexpr std::size_t kFmtMinBytes = 16;         // the PCM format block
constexpr std::size_t kFmtExtensibleBytes = 40;  // with the sub-format GUID
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kSubFormatOffset = 24;     // bytes into the extensible fmt block
constexpr float k8BitCentre = 128.0f;
constexpr float k8BitScale = 1.0f / 128.0f;
constexpr float k16BitScale = 1.0f / 32768.0f;

// Built from single bytes, so neither alignment nor the host's byte order matters: 0x44 0xAC gives
// 0xAC44, which is 44100.
std::uint16_t u16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t u32(const std::uint8_t* p) {
    // Each byte is widened to unsigned before its shift; as a plain int, a top byte of 0x80 or
    // more would be shifted into the sign bit.
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

struct Format {
    std::uint16_t code = 0;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    int blockAlign = 0;
};

bool readFormat(std::span<const std::uint8_t> chunk, Format& f, std::string& error) {
    if (chunk.size() < kFmtMinBytes) {
        error = "the format chunk is " + std::to_string(chunk.size()) + " bytes, too short";
        return false;
    }
    const std::uint8_t* p = chunk.data();
    f.code = u16(p);
    f.channels = u16(p + 2);
    const std::uint32_t rate = u32(p + 4);
    f.blockAlign = u16(p + 12);
    f.bits = u16(p + 14);
    if (f.code == kFormatExtensible) {
        if (chunk.size() < kFmtExtensibleBytes) {
            error = "the extensible format chunk is too short";
            return false;
        }
        f.code = u16(p + kSubFormatOffset);  // the GUID starts with the plain format code
    }
    if (f.code != kFormatPcm) {
        error = "format code " + std::to_string(f.code) + " is not integer PCM";
        return false;
    }
    if (f.channels < 1 || f.channels > AudioClip::kMaxChannels) {
        error = std::to_string(f.channels) + " channels (only mono or stereo)";
        return false;
    }
    // Compared while still unsigned, so a huge rate is refused here instead of turning negative in
    // the int below.
    if (rate < static_cast<std::uint32_t>(AudioClip::kMinFrequency) ||
        rate > static_cast<std::uint32_t>(AudioClip::kMaxFrequency)) {
        error = "sample rate " + std::to_string(rate) + " is out of range";
        return false;
    }
    f.frequency = static_cast<int>(rate);
    if (f.bits != 8 && f.bits != 16) {
        error = std::to_string(f.bits) + "-bit samples (only 8 or 16)";
        return false;
    }
    // Decode and convert divide by this value, and the match also rules out zero. 16-bit stereo
    // must state 2 x 16 / 8 = 4.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block align " + std::to_string(f.blockAlign) + " does not match the channels and bits";
        return false;
    }
    return true;
}

void convert(std::span<const std::uint8_t> data, const Format& f, DecodedAudio& out) {
    // Dividing first drops an incomplete last frame: 10 bytes of 16-bit stereo hold 2 whole
    // frames, so 4 samples.
    const std::size_t count = data.size() / static_cast<std::size_t>(f.blockAlign) * static_cast<std::size_t>(f.channels);
    out.samples.resize(count);
    const std::uint8_t* p = data.data();
    if (f.bits == 8) {
        // 8-bit samples are unsigned with silence at 128: 0 becomes -1 and 255 becomes 127/128.
        for (std::size_t i = 0; i < count; ++i) out.samples[i] = (static_cast<float>(p[i]) - k8BitCentre) * k8BitScale;
    } else {
        // 16-bit samples are signed, so the cast must come before the float conversion: 0x8000
        // becomes -1, not +1.
        for (std::size_t i = 0; i < count; ++i)
            out.samples[i] = static_cast<float>(static_cast<std::int16_t>(u16(p + 2 * i))) * k16BitScale;
    }
    out.channels = f.channels;
    out.frequency = f.frequency;
}

}  // namespace

bool WavDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "RIFF", 4) == 0;
}

bool WavDecoder::Decode(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    if (bytes.size() < kRiffHeaderBytes) {
        error = "the file is too short for a WAV header";
        return false;
    }
    if (!Sniff(bytes) || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }
    std::optional<Format> format;
    std::size_t at = kRiffHeaderBytes;
    // Fewer than 8 bytes left cannot hold a chunk header, so such a tail ends the walk.
    while (at + kChunkHeaderBytes <= bytes.size()) {
        const std::uint8_t* head = bytes.data() + at;
        const std::uint64_t size = u32(head + 4);
        const std::size_t body = at + kChunkHeaderBytes;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // adding a large size to body might on a 32-bit size_t.
        if (size > bytes.size() - body) {
            error = "chunk '" + std::string(reinterpret_cast<const char*>(head), 4) + "' claims " +
                    std::to_string(size) + " bytes but only " + std::to_string(bytes.size() - body) + " follow";
            return false;
        }
        const auto chunk = bytes.subspan(body, static_cast<std::size_t>(size));
        if (std::memcmp(head, "fmt ", 4) == 0) {
            Format f;
            if (!readFormat(chunk, f, error)) return false;
            // A later format chunk replaces an earlier one, as long as the data has not been
            // reached.
            format = f;
        } else if (std::memcmp(head, "data", 4) == 0) {
            if (!format) {
                error = "the data chunk comes before the format chunk";
                return false;
            }
            // The length is tested before convert allocates, so an overlong file costs no sample
            // memory.
            const std::uint64_t frames = size / static_cast<std::uint64_t>(format->blockAlign);
            if (frames > static_cast<std::uint64_t>(AudioClip::kMaxSeconds) * static_cast<std::uint64_t>(format->frequency)) {
                error = "longer than " + std::to_string(AudioClip::kMaxSeconds) + " seconds";
                return false;
            }
            convert(chunk, *format, out);
            return true;
        }
        // A 5-byte chunk moves on by 8 + 5 + 1 = 14 bytes. If the last chunk lacks its pad byte,
        // this lands just past the end and the loop stops.
        at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    error = format ? "there is no data chunk" : "there is no format chunk";
    return false;
}

}  // namespace roomie
