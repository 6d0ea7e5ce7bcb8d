// An Ogg Vorbis file from outside. What it must make of it is in FuzzDecoder.h.
#include "engine/audio/internal/VorbisDecoder.h"
#include "tests/fuzz/FuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return roomie::FuzzDecoder<roomie::VorbisDecoder>(data, size);
}
