#include "engine/audio/internal/VorbisDecoder.h"

#include <climits>
#include <cstring>

#include "engine/audio/AudioClip.h"

// libstb carries the decoder's body; this is the declarations only.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace roomie {
namespace {

constexpr std::size_t kOggMagicBytes = 4;
constexpr int kDecodeChunkFrames = 4096;  // frames asked of the decoder per call

std::string vorbisError(int code) {
    switch (code) {
        case VORBIS_outofmem: return "out of memory";
        case VORBIS_unexpected_eof: return "the stream ends early";
        case VORBIS_invalid_setup: return "the setup header is invalid";
        case VORBIS_invalid_stream: return "not a valid Vorbis stream";
        case VORBIS_missing_capture_pattern: return "an Ogg page is damaged";
        case VORBIS_invalid_first_page: return "the first Ogg page is invalid";
        case VORBIS_cant_find_last_page: return "the last Ogg page is missing";
        case VORBIS_ogg_skeleton_not_supported: return "Ogg Skeleton streams are not supported";
        default: return "Vorbis error " + std::to_string(code);
    }
}

}  // namespace

bool VorbisDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kOggMagicBytes && std::memcmp(bytes.data(), "OggS", kOggMagicBytes) == 0;
}

bool VorbisDecoder::Decode(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) {
        error = "the file is too large";
        return false;
    }
    int code = 0;
    stb_vorbis* v = stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr);
    if (!v) {
        error = vorbisError(code);
        return false;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(v);
    bool ok = true;
    if (info.channels < 1 || info.channels > AudioClip::kMaxChannels) {
        error = std::to_string(info.channels) + " channels (only mono or stereo)";
        ok = false;
    } else if (info.sample_rate < static_cast<unsigned>(AudioClip::kMinFrequency) ||
               info.sample_rate > static_cast<unsigned>(AudioClip::kMaxFrequency)) {
        error = "sample rate " + std::to_string(info.sample_rate) + " is out of range";
        ok = false;
    }
    if (ok) {
        // The stated length is a hint only; a damaged file may say anything, so decode until the end.
        out.samples.clear();
        std::vector<float> chunk(static_cast<std::size_t>(kDecodeChunkFrames) * info.channels);
        for (;;) {
            const int frames = stb_vorbis_get_samples_float_interleaved(v, info.channels, chunk.data(),
                                                                        static_cast<int>(chunk.size()));
            if (frames <= 0) break;
            if (out.samples.size() / info.channels + frames >
                static_cast<std::size_t>(AudioClip::kMaxSeconds) * info.sample_rate) {
                error = "longer than " + std::to_string(AudioClip::kMaxSeconds) + " seconds";
                ok = false;
                break;
            }
            out.samples.insert(out.samples.end(), chunk.begin(), chunk.begin() + frames * info.channels);
        }
        out.channels = info.channels;
        out.frequency = static_cast<int>(info.sample_rate);
    }
    stb_vorbis_close(v);
    return ok;
}

}  // namespace roomie
