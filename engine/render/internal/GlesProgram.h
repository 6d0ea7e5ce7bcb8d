#pragma once
// A linked GLSL program and its uniform locations by name. Needs a current GL context.
#include <string>
#include <unordered_map>

namespace roomie {

class ProgramCache;

class GlesProgram {
public:
    GlesProgram() = default;
    ~GlesProgram();
    GlesProgram(const GlesProgram&) = delete;
    GlesProgram& operator=(const GlesProgram&) = delete;

    // With a cache, a binary it holds for these sources takes the place of compiling, and a
    // freshly linked program goes into it under `label`.
    bool Build(const char* vertex, const char* fragment, std::string& error, const ProgramCache* cache = nullptr,
               const std::string& label = {});
    void Use() const;
    int Uniform(const char* name);
    unsigned id() const { return program_; }

private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace roomie
