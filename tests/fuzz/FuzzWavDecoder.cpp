// A WAV file from outside. What it must make of it is in FuzzDecoder.h.
#include "engine/audio/internal/WavDecoder.h"
#include "tests/fuzz/FuzzDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return roomie::FuzzDecoder<roomie::WavDecoder>(data, size);
}
