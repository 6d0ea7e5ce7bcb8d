#include "engine/render/internal/MeshPrograms.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace roomie {

MeshPrograms::Variant* MeshPrograms::Get(Kind kind, std::string& error) {
    if (!kind.lit) {
        kind.lights = kind.directional = 0;
        kind.flat = false;
    }
    kind.lights = std::clamp(kind.lights, 0, gles::kMaxLights);
    kind.directional = std::clamp(kind.directional, 0, kind.lights);
    const int lightSet = kind.lights * (kind.lights + 1) / 2 + kind.directional;
    const int slot = kind.lit ? 2 * lightSet + (kind.flat ? 1 : 0) : 2 * kLightSets;
    auto& v = variants_[static_cast<std::size_t>(2 * slot + (kind.textured ? 1 : 0))];
    if (v) return v.get();
    auto flag = [](bool b) { return b ? "1\n" : "0\n"; };
    const std::string head = "#version 300 es\n#define LIGHTS " + std::to_string(kind.lights) + "\n#define DIRECTIONAL " +
                             std::to_string(kind.directional) + "\n#define LIT " + flag(kind.lit) + "#define TEXTURED " +
                             flag(kind.textured) + "#define FLAT " + flag(kind.flat);
    auto made = std::make_unique<Variant>();
    if (!made->program.Build((head + gles::kMeshVertex).c_str(), (head + gles::kMeshFragment).c_str(), error)) return nullptr;
    GlesProgram& p = made->program;
    made->viewProj = p.Uniform("uViewProj");
    made->uvTransform = p.Uniform("uUvTransform");
    made->color = p.Uniform("uColor");
    made->emission = p.Uniform("uEmission");
    made->ambientSky = p.Uniform("uAmbientSky");
    made->ambientGround = p.Uniform("uAmbientGround");
    made->cameraPosition = p.Uniform("uCameraPosition");
    made->lightPosition = p.Uniform("uLightPosition");
    made->lightDirection = p.Uniform("uLightDirection");
    made->lightCone = p.Uniform("uLightCone");
    made->lightColor = p.Uniform("uLightColor");
    if (kind.textured) {
        p.Use();
        glUniform1i(p.Uniform("uTexture"), 0);
    }
    v = std::move(made);
    return v.get();
}

}  // namespace roomie
