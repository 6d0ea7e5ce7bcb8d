/*
 * Builds a GL program from vertex and fragment source, taking it from the cache when it is there
 * and otherwise compiling, linking and storing the result. Use and Uniform work on the program
 * that a successful Build leaves in program_. The destructor deletes it, which needs its GL
 * context to be current.
 */
#include "engine/render/internal/GlesProgram.h"

#include <cstdint>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/internal/ProgramCache.h"

namespace roomie {
namespace {

GLuint compile(GLenum kind, const char* source, std::string& error) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        // The extra zeroed byte keeps the text terminated even when the reported length is 0.
        std::vector<char> log(static_cast<std::size_t>(len) + 1);
        glGetShaderInfoLog(s, len, nullptr, log.data());
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

GlesProgram::~GlesProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlesProgram::Build(const char* vertex, const char* fragment, std::string& error, const ProgramCache* cache,
                        const std::string& label) {
    // An unusable cache counts as none, which also skips the key, the hint and the store below.
    if (cache && !cache->usable()) cache = nullptr;
    const std::uint64_t key = cache ? ProgramCache::Key(vertex, fragment) : 0;
    // A 0 from Load is a miss and falls through to compiling.
    if (cache && (program_ = cache->Load(label, key))) return true;
    GLuint vs = compile(GL_VERTEX_SHADER, vertex, error);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragment, error);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    // The hint has to come before the link, which is when it takes effect.
    if (cache) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &len);
        std::vector<char> log(static_cast<std::size_t>(len) + 1);
        glGetProgramInfoLog(program_, len, nullptr, log.data());
        error = std::string("link: ") + log.data();
        return false;
    }
    if (cache) cache->Store(label, key, program_);
    return true;
}

void GlesProgram::Use() const { glUseProgram(program_); }

int GlesProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, name);
    // An inactive name gives -1, which is remembered too; glUniform calls ignore that location.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace roomie
