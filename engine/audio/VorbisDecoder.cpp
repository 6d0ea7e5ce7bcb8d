#include "engine/audio/internal/VorbisDecoder.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisfile.h>

#include "engine/audio/AudioClip.h"

namespace roomie {
namespace {

constexpr std::size_t kOggMagicBytes = 4;
constexpr int kDecodeChunkFrames = 4096;  // frames asked of the decoder per call

// The file in memory, read through libvorbisfile's callbacks.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    std::size_t pos = 0;
};

std::size_t readMemory(void* to, std::size_t size, std::size_t count, void* source) {
    auto& f = *static_cast<MemoryFile*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (f.bytes.size() - f.pos) / size);
    std::memcpy(to, f.bytes.data() + f.pos, items * size);
    f.pos += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto& f = *static_cast<MemoryFile*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(f.pos)
                                                                          : static_cast<ogg_int64_t>(f.bytes.size());
    const ogg_int64_t to = base + offset;
    if (to < 0 || to > static_cast<ogg_int64_t>(f.bytes.size())) return -1;
    f.pos = static_cast<std::size_t>(to);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

std::string vorbisError(int code) {
    switch (code) {
        case OV_EREAD: return "Ogg Vorbis: the stream ends early";
        case OV_ENOTVORBIS: return "Ogg Vorbis: not a Vorbis stream";
        case OV_EVERSION: return "Ogg Vorbis: unknown Vorbis version";
        case OV_EBADHEADER: return "Ogg Vorbis: the headers are invalid";
        case OV_EFAULT: return "Ogg Vorbis: the decoder failed";
        case OV_EBADLINK: return "Ogg Vorbis: a damaged link in the stream";
        default: return "Ogg Vorbis: error " + std::to_string(code);
    }
}

bool checkFormat(const vorbis_info* info, std::string& error) {
    if (!info) {
        error = "Ogg Vorbis: no stream information";
        return false;
    }
    if (info->channels < 1 || info->channels > AudioClip::kMaxChannels) {
        error = std::to_string(info->channels) + " channels (only mono or stereo)";
        return false;
    }
    if (info->rate < AudioClip::kMinFrequency || info->rate > AudioClip::kMaxFrequency) {
        error = "sample rate " + std::to_string(info->rate) + " is out of range";
        return false;
    }
    return true;
}

// Decodes to the end. A chained file must keep its first link's format throughout.
bool readAll(OggVorbis_File& vf, int channels, long rate, std::vector<float>& samples, std::string& error) {
    const std::size_t maxFrames = static_cast<std::size_t>(AudioClip::kMaxSeconds) * static_cast<std::size_t>(rate);
    for (;;) {
        float** pcm = nullptr;
        int link = 0;
        const long frames = ov_read_float(&vf, &pcm, kDecodeChunkFrames, &link);
        if (frames == 0) return true;
        if (frames == OV_HOLE) continue;   // a gap in the data; the decoder resynchronises
        if (frames < 0) {
            error = vorbisError(static_cast<int>(frames));
            return false;
        }
        const vorbis_info* info = ov_info(&vf, link);
        if (!info || info->channels != channels || info->rate != rate) {
            error = "Ogg Vorbis: the format changes inside the file";
            return false;
        }
        if (samples.size() / channels + static_cast<std::size_t>(frames) > maxFrames) {
            error = "longer than " + std::to_string(AudioClip::kMaxSeconds) + " seconds";
            return false;
        }
        for (long i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(std::clamp(pcm[c][i], -1.0f, 1.0f));
    }
}

// Opens the file and checks its format: its stream info, or null (with the reason) and nothing left
// open.
const vorbis_info* openChecked(MemoryFile& file, OggVorbis_File& vf, std::string& error) {
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    const int opened = ov_open_callbacks(&file, &vf, nullptr, 0, callbacks);
    if (opened != 0) {
        error = vorbisError(opened);
        return nullptr;
    }
    const vorbis_info* info = ov_info(&vf, -1);
    if (checkFormat(info, error)) return info;
    ov_clear(&vf);
    return nullptr;
}

// The length the file states, when it is a plausible one; else 0.
long long statedFrames(OggVorbis_File& vf, const vorbis_info& info) {
    const ogg_int64_t stated = ov_pcm_total(&vf, -1);
    return stated > 0 && stated <= static_cast<ogg_int64_t>(AudioClip::kMaxSeconds) * info.rate ? stated : 0;
}

}  // namespace

bool VorbisDecoder::Sniff(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kOggMagicBytes && std::memcmp(bytes.data(), "OggS", kOggMagicBytes) == 0;
}

bool VorbisDecoder::ReadHeader(std::span<const std::uint8_t> bytes, DecodedAudio& format, long long& frames,
                               std::string& error) {
    MemoryFile file{bytes};
    OggVorbis_File vf;
    const vorbis_info* info = openChecked(file, vf, error);
    if (!info) return false;
    format.channels = info->channels;
    format.frequency = static_cast<int>(info->rate);
    frames = statedFrames(vf, *info);
    ov_clear(&vf);
    return true;
}

// libvorbisfile rather than stb_vorbis: Debian's stb_vorbis crashes on crafted setup headers (it
// asks for an allocation of a negative size and then writes through the null it gets back).
bool VorbisDecoder::Decode(std::span<const std::uint8_t> bytes, DecodedAudio& out, std::string& error) {
    MemoryFile file{bytes};
    OggVorbis_File vf;
    const vorbis_info* info = openChecked(file, vf, error);
    if (!info) return false;
    out.samples.clear();
    // The stated length is a hint only (a damaged file may say anything); reading goes to the end.
    out.samples.reserve(static_cast<std::size_t>(statedFrames(vf, *info)) * info->channels);
    const bool ok = readAll(vf, info->channels, info->rate, out.samples, error);
    out.channels = info->channels;
    out.frequency = static_cast<int>(info->rate);
    ov_clear(&vf);
    return ok;
}

}  // namespace roomie
