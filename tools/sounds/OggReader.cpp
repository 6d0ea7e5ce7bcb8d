/*
 * Decodes a whole Ogg Vorbis file to 16-bit samples and averages its channels into one mono clip,
 * reporting the file's own sample rate and channel count.
 */
#include "OggReader.h"

#include <cstdlib>
#include <stdexcept>

// libstb carries the decoder's body; this is the declarations only.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace roomie {

WavReader::Result OggReader::read(const std::filesystem::path& path) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    const int frames = stb_vorbis_decode_filename(path.string().c_str(), &channels, &rate, &pcm);
    if (frames < 0 || !pcm || channels < 1) {
        // The decoder allocates with malloc; free does nothing on null.
        std::free(pcm);
        throw std::runtime_error("not a readable Ogg Vorbis file");
    }
    WavReader::Result r;
    r.sampleRate = rate;
    r.channels = channels;
    r.clip = Clip(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        float sum = 0;
        for (int c = 0; c < channels; ++c) sum += pcm[i * channels + c];
        // Stereo samples 16384 and 0 average to 8192, which becomes 0.25.
        r.clip[static_cast<std::size_t>(i)] = sum / channels / 32768.0f;
    }
    std::free(pcm);
    return r;
}

} // namespace roomie
