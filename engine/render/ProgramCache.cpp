/*
 * Keeps linked shader programs on disk so that a later start can hand the driver a ready binary
 * instead of compiling. Key hashes the shader sources together with the driver's identity; Store
 * writes a header and the binary under a label, and Load returns a program only if header, key,
 * length, checksum and the driver itself all accept it. Whatever goes wrong, Load answers 0 and
 * Store simply gives up, so the cache is never required. The calls need a current GL context.
 */
#include "engine/render/internal/ProgramCache.h"

#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/DataFile.h"
#include "engine/core/Log.h"

namespace roomie {
namespace {

constexpr char kMagic[8] = {'r', 'o', 'o', 'm', 'p', 'r', 'g', '1'};
constexpr std::uint64_t kFnvOffset = 14695981039346656037ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;
constexpr std::uint32_t kMaxBinaryBytes = 64u << 20;  // far above any real program

// Written to disk as raw memory, so changing a field or its order changes the file format and
// calls for a new kMagic.
struct Header {
    char magic[8];
    std::uint64_t key;
    std::uint32_t format;
    std::uint32_t length;
    std::uint64_t checksum;
};

// FNV-1a; passing an earlier result as `h` continues that hash over more data.
std::uint64_t fnv(const void* data, std::size_t size, std::uint64_t h = kFnvOffset) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * kFnvPrime;
    return h;
}

// The ending zero byte is hashed too, so "ab" then "c" differs from "a" then "bc". A null text
// counts as that one byte.
std::uint64_t fnvText(const char* text, std::uint64_t h) { return fnv(text ? text : "", text ? std::strlen(text) + 1 : 1, h); }

const char* glString(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    if (folder_.empty()) return;
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    // A driver may offer no binary formats at all; Load and Store then return at once.
    usable_ = formats > 0;
}

std::uint64_t ProgramCache::Key(const char* vertex, const char* fragment) {
    std::uint64_t h = fnvText(vertex, kFnvOffset);
    h = fnvText(fragment, h);
    // A binary fits only the driver that made it, so a driver update changes the key and the old
    // file is passed over.
    for (GLenum s : {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION}) h = fnvText(glString(s), h);
    return h;
}

std::filesystem::path ProgramCache::file(const std::string& label) const { return folder_ / (label + ".program"); }

unsigned ProgramCache::Load(const std::string& label, std::uint64_t key) const {
    if (!usable_) return 0;
    // Only a plain file in a plain folder: a link could read from anywhere, a FIFO hang the start.
    std::string error;
    std::string bytes;
    bool missing = false;
    const DataFile::Kind folder = DataFile::KindOf(folder_);
    if (folder == DataFile::Kind::Missing) return 0;
    if (folder != DataFile::Kind::Folder) {
        Log::Error("program cache: '" + folder_.string() + "' is " + DataFile::Describe(folder) + "; compiling instead");
        return 0;
    }
    // The size limit bounds what a damaged or foreign file can make us read. A missing file is
    // normal on a first start and isn't logged.
    if (!DataFile::Read(file(label), sizeof(Header) + kMaxBinaryBytes, bytes, error, &missing)) {
        if (!missing) Log::Error("program cache: " + error + "; compiling instead");
        return 0;
    }
    Header h{};
    if (bytes.size() < sizeof h) return 0;
    std::memcpy(&h, bytes.data(), sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0 || h.key != key || h.length == 0 || h.length > kMaxBinaryBytes)
        return 0;
    // The length must match exactly, so both a cut-off file and one with extra bytes are turned
    // down.
    if (bytes.size() - sizeof h != h.length) return 0;
    const std::vector<char> binary(bytes.begin() + sizeof h, bytes.end());
    // Checked before the driver is given the bytes.
    if (fnv(binary.data(), binary.size()) != h.checksum) return 0;
    const GLuint program = glCreateProgram();
    glProgramBinary(program, h.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // Left pending, it would make the glGetError check in Store fail for a good program.
    glGetError();  // a refused binary may leave an error behind; it is answered by compiling
    if (!ok) {
        glDeleteProgram(program);
        return 0;
    }
    // The caller now owns the program.
    return program;
}

void ProgramCache::Store(const std::string& label, std::uint64_t key, unsigned program) const {
    if (!usable_) return;
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0 || static_cast<std::uint32_t>(length) > kMaxBinaryBytes) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    // `written` can be less than `length`, so the buffer is cut to it before the checksum is
    // taken.
    if (glGetError() != GL_NO_ERROR || written <= 0) return;
    binary.resize(static_cast<std::size_t>(written));
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.key = key;
    h.format = format;
    h.length = static_cast<std::uint32_t>(binary.size());
    h.checksum = fnv(binary.data(), binary.size());
    // Written beside and renamed into place: a start that reads it never sees half a file. The
    // rename replaces whatever name sits there, a link included, without writing through it.
    std::string error;
    if (!DataFile::PlainFolder(folder_, error)) {
        Log::Error("program cache: " + error + "; not keeping programs");
        return;
    }
    const auto target = file(label);
    auto temp = target;
    // In the same folder as the target, so the rename stays within one file system.
    temp += ".part";
    std::string bytes(reinterpret_cast<const char*>(&h), sizeof h);
    bytes.append(binary.data(), binary.size());
    std::error_code ec;
    if (!DataFile::Write(temp, bytes, error)) {
        Log::Error("program cache: " + error);
        // Clears up a partly written file, but leaves alone anything else that holds the name.
        if (DataFile::KindOf(temp) == DataFile::Kind::Regular) std::filesystem::remove(temp, ec);
        return;
    }
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

}  // namespace roomie
