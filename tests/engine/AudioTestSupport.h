/*
 * Builds the raw bytes that audio tests work on and the folder they are written to. Small
 * functions append little-endian numbers and four-letter tags to a byte vector; the chunk builders
 * are made of these, and the finished chunks are joined behind a RIFF header. Header fields and
 * claimed sizes are given apart from the sample data, so a test can build a file whose header
 * disagrees with its contents. The scratch folder replaces the static asset roots while its object
 * lives, so it must outlive every load the test makes from it. The Ogg samples are held as base64
 * text and decoded on each call.
 */
#pragma once
// Shared by the audio tests: WAV files built byte by byte, a scratch asset folder, and a short
// Ogg Vorbis file (a 0.1 s, 1 kHz sine at half scale, stereo, 8 kHz, made here with sox).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <unistd.h>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Assets.h"

namespace roomie::testing {

using Bytes = std::vector<std::uint8_t>;

// The defaults describe mono 16-bit PCM at 44.1 kHz, so a test sets just the fields it is about.
// The fields are not checked against each other.
struct WavSpec {
    std::uint16_t format = 1;  // integer PCM
    std::uint16_t channels = 1;
    std::uint32_t rate = 44100;
    std::uint16_t bits = 16;
    int blockAlignDelta = 0;   // added to the true block align, to make a lying header
};

// Writes the low byte first, the byte order of RIFF files, and drops whatever lies above 16 bits:
// 0x12345 becomes 45 23.
inline void put16(Bytes& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// The low half goes first, so all four bytes end up little-endian: 0x00010203 becomes 03 02 01 00.
inline void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// Reads exactly four characters and writes no terminator, so a shorter name has to be padded with
// spaces, as "fmt " is.
inline void putTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The result is 24 bytes: an 8-byte chunk header and 16 bytes of fields, in the fixed order that
// the format lays down.
inline Bytes FmtChunk(const WavSpec& s) {
    Bytes b;
    putTag(b, "fmt ");
    // The size counts the fields after it and not the chunk header: 2 + 2 + 4 + 4 + 2 + 2 = 16.
    put32(b, 16);
    put16(b, s.format);
    put16(b, s.channels);
    put32(b, s.rate);
    // Bytes in one frame across all channels: stereo 16-bit gives 2 * 16 / 8 = 4, and a delta of
    // -1 turns that into 3.
    const std::uint32_t align = s.channels * s.bits / 8 + s.blockAlignDelta;
    // The byte rate follows the altered align, so the two fields agree with each other even when
    // both are false: 44100 * 3 = 132300 in place of 176400.
    put32(b, s.rate * align);
    put16(b, align);
    put16(b, s.bits);
    return b;
}

// The claimed size is written as given and never compared with the payload, so a test can claim
// more bytes than follow, as in a file that was cut short, or fewer.
inline Bytes DataChunk(const Bytes& payload, std::uint32_t claimedSize) {
    Bytes b;
    putTag(b, "data");
    put32(b, claimedSize);
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// Chunks are joined in the order given, and none is required or added, so a test can leave one
// out, repeat it or put data before fmt. The body is built first because its size has to be
// written ahead of it.
inline Bytes Riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    putTag(body, "WAVE");
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes b;
    putTag(b, "RIFF");
    // Counts from the WAVE tag on, so it is 8 less than the file length. Two mono 16-bit samples
    // give 4 + 24 + 8 + 4 = 40 in a file of 48 bytes.
    put32(b, static_cast<std::uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// The cast to unsigned keeps the two's-complement bits, so -2 is stored as FE FF.
inline Bytes Pcm16(const std::vector<std::int16_t>& samples) {
    Bytes b;
    for (std::int16_t s : samples) put16(b, static_cast<std::uint16_t>(s));
    return b;
}

// A complete 16-bit WAV file of the given samples (interleaved when stereo).
inline Bytes Wav16(const std::vector<std::int16_t>& samples, std::uint16_t channels = 1, std::uint32_t rate = 44100) {
    // Format and bits keep their defaults, which are what Pcm16 writes; changing either here would
    // make the header false.
    WavSpec spec;
    spec.channels = channels;
    spec.rate = rate;
    const Bytes pcm = Pcm16(samples);
    return Riff({FmtChunk(spec), DataChunk(pcm, static_cast<std::uint32_t>(pcm.size()))});
}

// Missing parent folders are made first, because opening a stream does not create them. The stream
// is a temporary that closes at the end of its statement, so the bytes have left its buffer before
// the function returns. An existing file is replaced.
inline void WriteFile(const std::filesystem::path& p, const Bytes& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
}

// A fresh asset folder of its own for each test; the default folders come back afterwards.
class ScratchAssets {
public:
    ScratchAssets() {
        // Null outside a running test, so the object must be made in a test body or its set-up,
        // never as a global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps test programs running side by side apart, and the suite and test
        // names keep tests of one process apart. Two of these objects in the same test would share
        // a folder.
        root_ = std::filesystem::temp_directory_path() /
                ("roomie-audio-" + std::to_string(getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        // A run that was killed may have left a folder behind under a process id that is now in
        // use again.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        // Must come before SetRoots, or the destructor would put the scratch folder back instead
        // of the earlier roots.
        saved_ = Assets::Roots();
        Assets::SetRoots({root_});
    }
    ~ScratchAssets() {
        // The roots are switched back before the folder goes, so they do not point at a deleted
        // folder in between.
        Assets::SetRoots(saved_);
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& relative, const Bytes& bytes) const { WriteFile(root_ / relative, bytes); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    // The roots in force when this object was made; they come back even when a test leaves early
    // through a failed assertion.
    std::vector<std::filesystem::path> saved_;
};

// Collects 6 bits per character and writes a byte whenever 8 are waiting. For "TWFu", T is 19 and
// W is 22, which makes 12 bits of value 1238; shifting off the 4 spare bits gives 77, the letter
// M, and those 4 bits begin the next byte.
inline Bytes FromBase64(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        // Padding signs, line breaks and other characters outside the alphabet are passed over;
        // they do not end the decoding.
        return -1;
    };
    Bytes out;
    unsigned acc = 0;
    int bits = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) continue;
        // Old bits run off the top of the unsigned value without harm, since at most 12 bits are
        // waiting at a time.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast cuts away the bits above this byte, which were written in earlier rounds.
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    // Bits short of a full byte are dropped: a padded last group leaves 2 or 4 of them over.
    return out;
}

// Each call returns a new vector, so a test can cut or change its bytes without touching what
// another test gets.
inline Bytes SineOgg() {
    static const char* kBase64 =
    "T2dnUwACAAAAAAAAAABYfaoiAAAAAGmOAwMBHgF2b3JiaXMAAAAAAkAfAAAAAAAA4C4AAAAAAACZAU9nZ1MAAAAAAAAAAAAA"
    "WH2qIgEAAAC9x404DGD/////////////GwN2b3JiaXM0AAAAWGlwaC5PcmcgbGliVm9yYmlzIEkgMjAyMDA3MDQgKFJlZHVj"
    "aW5nIEVudmlyb25tZW50KQEAAAAYAAAAQ29tbWVudD1Qcm9jZXNzZWQgYnkgU29YAQV2b3JiaXMRQkNWAQAAAQAMUhQhJRlT"
    "SmMIlVJSKQUdY1BbRx1j1DlGIWQQU4hJGaV7TyqVWErIEVJYKUUdU0xTSZVSlilFHWMUU0ghU9YxZaFzFEuGSQklbE2udBZL"
    "6JljljFGHWPOWkqdY9YxRR1jUlJJoXMYOmYlZBQ6RsXoYnwwOpWiQii+x95S6S2FiluKvdcaU+sthBhLacEIYXPttdXcSmrF"
    "GGOMMcbF4lMogtCQVQAAAQAAQAQBQkNWAQAKAADCUAxFUYDQkFUAQAYAgAAURXEUx3EcR5IkywJCQ1YBAEAAAAIAACiO4SiS"
    "I0mSZFmWZVmWpnmWqLmqL/uuLuuu7eq6DoSGrAQAyAAAGCSaVMxBiYRIDCnmKAghhBBCCM2ABZWTllMGolIMUq4MWMogR71S"
    "4CmkIPYOggqdoxhEC7rGFmtwOQghhA9CEBqyQgAIzQAwSA4gaRogaRoAAAAAAAAASJ4HaJ4IaJ4IAAAAAAAAAJLnAZooApro"
    "AQAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAgeR7g"
    "mSbgiSIAAAAAAAAAaKYIeKIKiKoKAAAAAAAAAJpoAqJqAqKqAgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAgeR7giSLgiSYAAAAAAAAAaKIIiKoKiKYKAAAAAAAAAJpoAqKqAp4q"
    "AgAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACAAACHAAAAiwEAoNWREAxAkAGBzHsgAAwJEsTQMAAEeS"
    "NA0AACxN8zwAALA0zfMAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAQAAAw4AAAEmFAGCg1ZCQBEAQAYDEXTAJYFsCyApgE0DeB5ANEDmCYAEAAAUOAAABBgg6bE4gCFhqwEAKIAAAyK"
    "Ikma5XnQNE3zPGiapnkiPM/zRBGe53miCFH0PNOEKHqeacI0RdE0gSiapgAAgAIHAIAAGzQlFgcoNGQlABASAGBQFMvyPFH0"
    "PFM0TVWFpnmeKIqiaaqq6kLTPE8URdE0VdVV4XmiaJqiaJqq6rrwPFE0TVFUTVV1XYiiKJqmaaqq6rouRFEUTdM0VdV1ZRmm"
    "aZqqapqq6rqyDEzRVE1TVV1XloEomqKpuq4s2zIQRdE0TVWVXVkGpmmaquq6smzbANNUVdeVZdkGqKqquq5s2zZAVVXVdWXZ"
    "lgGq6rqybNu2DcB1XVeWbVsAAMCBAwBAgBF0klFlETaacOEBKDRkRQAQBQAAGMOUYkoZxiiUFkrDmJSSQqiopNRSSpWUlFoq"
    "pYKSUkqlZJJaSi21CkIJIZVSQSilpFIKAAA7cAAAO7AQCg1ZCQDkAQAAhCjlHIQQSikZcw5CCKWEjDkHIYRSSucghBBCKaVz"
    "EELooJTSOQihlFJKCSGEEEpJJYUQQimlpJRKCaGUElIppZQSQikplVJCCKWUAgCAChwAAAJsFNmcYCSo0JCVAEAqAIDBcTRL"
    "0zTN80RRsyxN8zxN80TT1CxL0zxN00TRdHme53mi54miafI8z/NETxRF1UQWPVEURdNUVTJRFEVRVE1VhSeaomnKquvCE0XR"
    "NGXXleEyTVc1VdeFLJumqbpkQFa5riu7gCyrsqy6AgDAExwAgApsWB3hpGgssNCQlQBABgAAQAxCTCmFGGNKMcaUYowpJQAA"
    "YMABACDAhDJQaMiKACAKAABwzjnnnHPOOeecc84555xzzjnnnGOMMcYYY4wxxhhjjDHGGGOMMcYYY4wxxhhjjDHGGBMAsBPh"
    "ALATYSEUGrISAAgHAACMQUg6SimllFKlFFNUUkoppZQypJRyjFJKKaWUMucchJRSSimlFDrmIKWUUkoppVRSSimllFJKKaVU"
    "UkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJK"
    "KaWUUkoppZRSSgUAmDw4AEAl2DjDStJZ4WhwoSErAYDcAAAAIcYcc05KCKWUlEpLrbXQOecclFJKSqmk1FpqnWPMQSkllBJK"
    "SSmllEIIoYNSUikptVJaS6mEUDoopYRSUiqplNJaCyWUEEpJKaVSSmqppVZSSaGEEkoJpaSSUkothVJKSSmlVFJKqbTSWmql"
    "pBJSSaGkUkpKKbVWQkgltFRaSymlklJLpYVUUimppFBKSS2llkpJKZTSSiqlhFJKCaWklFJLpZSSUkkppNJKSyWVUlIpKZVU"
    "SikptVJKKqmlkkpJqbQSSkkplVZKSqmUVEpJJZWWUimllZJCSSmVkkoJKbWWWkoppRRKKq2UUlIpqZRWSikltFJKaSGVkkpr"
    "pbVWSimhpFJaKS2VVEpLpZWSQiqhhFIAANCBAwBAgBGVFmKnGVcegSMKGSagAAAAEAAQYAIIDBAUjEIQIIyAAAAAAABgAMAH"
    "AEBSAARERDNncICQoLDA0ODwABEBAAAIIAAAAAAAAAAAgE9nZ1MABCADAAAAAAAAWH2qIgIAAADrKiqRBSATFBIVsuMpv7fs"
    "uHPyzcIoAHA+3WV8GV/Gl7IoIyMDALB7VQG+5Ovo/iVfR3cgNAAAAGqOBQAAvuTrT/eXfB3dgdAAAACoO9sBAAC64+tPe3d8"
    "/WkHQggAAAAzIwCeTa2azT+bWjWbB7wBAADQsbwoAAA=";
    return FromBase64(kBase64);
}

// A short tone whose setup header the fuzzer mangled: Debian's stb_vorbis asked for an
// allocation of a negative size on it and wrote through the null it got back.
inline Bytes CraftedSetupOgg() {
    static const char* kBase64 =
    "T2dnUwACAAAAAAAAAABh+kdZAAAAALSTVu4BHgF2b3JiaXMAAAAAAUAfAAAAAAAAgFcAAAAAAACZAU9nZ1MAAAAAAAAAAAAA"
    "YfpHWQEAAAAkzBAuC2D///////////+1A3ZvcmJpczUAAABYaXBoLk9yZyBsaWJWb3JiaXMgSSAyMDIwMDcwNCAoUmVkdWNp"
    "bmcgRW52aXJvbm1lbnQpAQAAABgAAABDb21tZW50PVByb2Nlc3NlZCBieSBTb1gBBXZvcmJpcxJCQ1YBAAABAAxSFCElGVNK"
    "YwiVUlIpBR1jUFtHHWPUOUYhZBBTiEkZpXtPKpVYSsgRUlgpRR1TTFNJlVKWKUUdYxRTSCFT1jFloXMUS4ZJCSVsTa50Fkvo"
    "mWOWMUYdY85aSp1j1jFFHWNSUkmhcxg6ZiVkFDpGxehifDA6laJCKL7H3lLpLYWKW4q91xpT6y2EGEtpwQhhc+211dxKasUY"
    "Y4wxxsXiUyiC0JBVAAABAABABAFCQ1YBAAoAAMJQDEVRgNCQVQBABgCAABRFcRTHcRxHkiTLAkJDVgEAQAAAAgAAKI7hKJIj"
    "SZJkWZZlWZameZaouaov+64u667t6roOhIasBADIAAAYhiGH3knMkFOQSSYpVcw5CKH1DjnlFGTSUsaYYoxRzpBTDDEFMYbQ"
    "KYUQ1E45pQwiCENInWTOIEs96OBi5zgQGrIiAIgCAACMQYwhxpBzDEoGIXKOScggRM45KZ2UTEoorbSWSQktldYi55yUTkom"
    "pbQWUsuklNZCKwUAAAQ4AAAEWAiFhqwIAKIAABCDkFJIKcSUYk4xh5RSjinHkFLMOcWYcowx6CBUzDHIHIRIKcUYc0455iBk"
    "DCrmHIQMMgEAAAEOAAABFkKhISsCgDgBAIMkaZqlKaJoaZooeqaoqqIoqqrleabpmaaqeqKpqqaquq6pqq5seZ5peqaoqp4p"
    "qqqpqq5rqqrriqpqy6ar2rbpqrbsyrJuu7Ks256qyrapurJuqq5tu7Js664s27rkearqmabreqbpuqrr2rLqurLtmabriqor"
    "26bryrLryratyrKua6bpuqKr2q6purLtyq5tu7Ks+6br6rbqyrquyrLu27au+7KtC7vourauyq6uq7Ks67It67Zs20LJ81TV"
    "M03X9UzTdVXXtW3VdW1bM03XNV1XlkXVdWXVlXVddWVb90zTdU1XlWXTVWVZlWXddmVXl0XXtW1Vln1ddWVfl23d92VZ133T"
    "dXVblWXbV2VZ92Vd94VZt33dU1VbN11X103X1X1b131htm3fF11X11XZ1oVVlnXf1n1lmHWdMLqurqu27OuqLOu+ruvGMOu6"
    "MKy6bfyurQvDq+vGseu+rty+j2rbvvDqtjG8um4cu7Abv+37xrGpqm2brqvrpivrumzrvm/runGMrqvrqiz7uurKvm/ruvDr"
    "vi8Mo+vquirLurDasq/Lui4Mu64bw2rbwu7aunDMsi4Mt+8rx68LQ9W2heHVdaOr28ZvC8PSN3a+AACAAQcAgAATykChISsC"
    "gDgBAAYhCBVjECrGIIQQUgohpFQxBiFjDkrGHJQQSkkhlNIqxiBkjknIHJMQSmiplNBKKKWlUEpLoZTWUmotptRaDKG0FEpp"
    "rZTSWmopttRSbBVjEDLnpGSOSSiltFZKaSlzTErGoKQOQiqlpNJKSa1lzknJoKPSOUippNJSSam1UEproZTWSkqxpdJKba3F"
    "GkppLaTSWowx5yCEEEIIoZSQMeYchBBCCCGEUjrnIIRQSgmllFJK5xyEEEIIpZRSSgkhhBBCKKWUUkopIYQQSimllFJKKSWE"
    "EEIopZRSSimlhBBCKKWUUkoppZQQQiillFJKKaWUEkIIoZRSSimllFJCCKWUUkoppZRSSighhFJKKaWUUkoJJZRSSimllFJK"
    "KSGUUkoppZRSSimlAACAAwcAgAAj6CSjyiJsNOHCAxAAAAACAAJMAIEBgoJRCAKEEQgAAAAAAAgA+AAASAqAiIho5gwOEBIU"
    "FhgaHB4gIiQAAAAAAAAAAAAAAAAET2dnUwAEkAEAAAAAAABh+kdZAgAAAPHEwnkDIhclppzR/usVANwfAUCNnMiJXH5Pmlaj"
    "Tbt68tOYJlzXdV33Ka6dmXM3XgHAUwUABABgjVlj9ut8TAMSmpYZY2deAWB/3H0AkAGA4xRKJUeO7Y73gn0xQFZVFeCm+c2d"
    "Ow==";
    return FromBase64(kBase64);
}

}  // namespace roomie::testing
