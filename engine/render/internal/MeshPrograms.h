#pragma once
// The mesh programs, one per kind of material (lit or not, textured or not) and set of lights (how
// many, how many of them directional and first), each built the first time a frame needs it.
// Needs the GL context current.
#include <array>
#include <memory>
#include <string>

#include "engine/render/internal/GlesProgram.h"
#include "engine/render/internal/GlesShaders.h"

namespace roomie {

class MeshPrograms {
public:
    struct Variant {
        GlesProgram program;
        int viewProj = -1, uvTransform = -1, color = -1, emission = -1, ambientSky = -1, ambientGround = -1,
            cameraPosition = -1, lightPosition = -1, lightDirection = -1, lightCone = -1, lightColor = -1;
        unsigned passUploaded = 0;  // the camera pass whose uniforms it holds (0: none yet)
    };

    // `directional` of the `lights` come first and are directional; unlit variants ignore both.
    // Null when the program does not build (the error says why).
    Variant* Get(int lights, int directional, bool lit, bool textured, std::string& error);

private:
    static constexpr int kLightSets = (gles::kMaxLights + 1) * (gles::kMaxLights + 2) / 2;
    static constexpr int kKinds = 2 * kLightSets + 2;  // lit per set of lights, unlit; each textured or not
    std::array<std::unique_ptr<Variant>, kKinds> variants_;
};

}  // namespace roomie
