/*
 * Turns a mono clip into the bytes of an Ogg Vorbis stream, and writes such bytes to disk. encode
 * sends the three header packets first, then feeds the samples in chunks; after each chunk drain
 * moves finished blocks through analysis and bitrate management into packets, and packets into
 * pages. The Encoder holds the library state that all these steps share.
 */
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace roomie {

namespace {
constexpr int kSerial = 0x726f6f6d; // any fixed number: reproducible files
constexpr std::size_t kChunkFrames = 4096;

void appendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Everything libvorbis needs for one stream, released in the right order.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};

    // Each later call builds on the one before: the analysis state needs the configured info, and
    // the block needs the analysis state.
    Encoder() {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, kSampleRate, OggWriter::kQuality) != 0) {
            // The destructor does not run when a constructor throws, so info is released here.
            vorbis_info_clear(&info);
            throw std::runtime_error("libvorbis refused the encoder settings");
        }
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, kSerial);
    }
    // Reverse order of setup, because the block refers to the analysis state and that state to
    // info.
    ~Encoder() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    void headers(std::vector<std::uint8_t>& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // Flushing forces the headers out even on a part-filled page, so the audio begins on a
        // fresh page as Vorbis in Ogg requires.
        ogg_page page;
        while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
    }
    // Encodes whatever the analysis has ready; pages go out as they fill.
    void drain(std::vector<std::uint8_t>& out) {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    }
};
} // namespace

std::vector<std::uint8_t> OggWriter::encode(const Clip& clip) {
    std::vector<std::uint8_t> out;
    Encoder enc;
    enc.headers(out);
    const std::vector<float>& samples = clip.samples();
    for (std::size_t at = 0; at < samples.size(); at += kChunkFrames) {
        // The last chunk may be shorter: 10000 samples go in as 4096, 4096 and 1808.
        const std::size_t n = std::min(kChunkFrames, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
        for (std::size_t i = 0; i < n; ++i) buffer[0][i] = std::clamp(samples[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
        enc.drain(out);
    }
    // A count of zero tells the library that no more samples follow, which lets the next drain get
    // the final blocks.
    vorbis_analysis_wrote(&enc.dsp, 0); // end of stream
    enc.drain(out);
    // drain passes on only pages the library deems full, so the remainder is flushed here.
    ogg_page page;
    while (ogg_stream_flush(&enc.stream, &page) != 0) appendPage(out, page);
    return out;
}

void OggWriter::write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open also ends here, since the stream keeps its fail bit through the write.
    if (!out) {
        throw std::runtime_error("failed writing " + path.string());
    }
}

} // namespace roomie
