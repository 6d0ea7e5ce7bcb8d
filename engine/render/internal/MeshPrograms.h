#pragma once
// The mesh programs, one per kind of draw (see GlesShaders.h), each built the first time a frame
// needs it. Needs the GL context current.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/render/internal/GlesProgram.h"
#include "engine/render/internal/GlesShaders.h"
#include "engine/render/internal/ProgramCache.h"

namespace roomie {

class MeshPrograms {
public:
    struct Kind {
        int lights = 0;        // lights of the pass, at most gles::kMaxLights
        int directional = 0;   // of them, how many come first and are directional
        int points = 0;        // how many point lights follow them; spot lights make up the rest
        bool lit = true;       // unlit ignores the lights and `flat`
        bool textured = true;
        bool flat = false;     // every triangle of the mesh has one normal
    };
    struct Variant {
        GlesProgram program;
        int viewProj = -1, uvTransform = -1, ambientSky = -1, ambientGround = -1,
            cameraPosition = -1, lightPosition = -1, lightDirection = -1, lightCone = -1, lightColor = -1;
        unsigned passUploaded = 0;  // the camera pass whose uniforms it holds (0: none yet)
    };

    // Linked programs are kept in `folder` between starts (empty: not kept).
    void KeepIn(const std::filesystem::path& folder) { cache_ = std::make_unique<ProgramCache>(folder); }

    // Null when the program does not build (the error says why). A kind that failed is not built
    // again: compiling takes milliseconds, and every frame would ask.
    Variant* Get(Kind kind, std::string& error);
    // Programs built so far.
    std::size_t size() const { return variants_.size(); }

private:
    std::unique_ptr<ProgramCache> cache_;
    std::unordered_map<int, std::unique_ptr<Variant>> variants_;  // by Kind packed into an int
    std::unordered_map<int, std::string> failures_;               // kinds that did not build: why
};

}  // namespace roomie
