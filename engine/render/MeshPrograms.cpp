/*
 * Hands out one shader program per combination of light counts and flags, built on first request
 * and kept. Get normalises the request, packs it into an integer key and looks that up among the
 * built and the failed variants before it compiles the shared source with the flags as defines.
 */
#include "engine/render/internal/MeshPrograms.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace roomie {

MeshPrograms::Variant* MeshPrograms::Get(Kind kind, std::string& error) {
    // Clearing the lighting fields lets unlit requests that differ only in those share one
    // variant.
    if (!kind.lit) {
        kind.lights = kind.directional = kind.points = 0;
        kind.flat = false;
    }
    kind.lights = std::clamp(kind.lights, 0, gles::kMaxLights);
    // The order of the clamps matters: directional and points together can't exceed the already
    // clamped lights.
    kind.directional = std::clamp(kind.directional, 0, kind.lights);
    kind.points = std::clamp(kind.points, 0, kind.lights - kind.directional);
    constexpr int base = gles::kMaxLights + 1;
    // Each count runs from 0 to kMaxLights, so base kMaxLights + 1 keeps keys distinct. Lit,
    // textured and flat with no lights gives (0 * 2 + 1) * 4 + 2 + 1 = 7.
    const int key = (((kind.lights * base + kind.directional) * base + kind.points) * 2 + (kind.flat ? 1 : 0)) * 4 +
                    (kind.lit ? 2 : 0) + (kind.textured ? 1 : 0);
    auto found = variants_.find(key);
    if (found != variants_.end()) return found->second.get();
    // A failed build is remembered with its message, so repeated requests don't compile it again.
    if (auto failed = failures_.find(key); failed != failures_.end()) {
        error = failed->second;
        return nullptr;
    }
    auto flag = [](bool b) { return b ? "1\n" : "0\n"; };
    const std::string head = "#version 300 es\n#define LIGHTS " + std::to_string(kind.lights) + "\n#define DIRECTIONAL " +
                             std::to_string(kind.directional) + "\n#define POINTS " + std::to_string(kind.points) +
                             "\n#define LIT " + flag(kind.lit) + "#define TEXTURED " + flag(kind.textured) + "#define FLAT " +
                             flag(kind.flat);
    auto made = std::make_unique<Variant>();
    const std::string label = "mesh-" + std::to_string(key);
    if (!made->program.Build((head + gles::kMeshVertex).c_str(), (head + gles::kMeshFragment).c_str(), error,
                             cache_.get(), label)) {
        failures_.emplace(key, error);
        return nullptr;
    }
    GlesProgram& p = made->program;
    made->viewProj = p.Uniform("uViewProj");
    made->uvTransform = p.Uniform("uUvTransform");
    made->ambientSky = p.Uniform("uAmbientSky");
    made->ambientGround = p.Uniform("uAmbientGround");
    made->cameraPosition = p.Uniform("uCameraPosition");
    made->lightPosition = p.Uniform("uLightPosition");
    made->lightDirection = p.Uniform("uLightDirection");
    made->lightCone = p.Uniform("uLightCone");
    made->lightColor = p.Uniform("uLightColor");
    // The program stores its sampler's texture unit, so setting it once is enough; glUniform1i
    // acts on the program in use, hence Use first.
    if (kind.textured) {
        p.Use();
        glUniform1i(p.Uniform("uTexture"), 0);
    }
    return variants_.emplace(key, std::move(made)).first->second.get();
}

}  // namespace roomie
