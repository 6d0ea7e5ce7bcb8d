#include "engine/render/internal/MeshPrograms.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace roomie {

int MeshPrograms::slot(int lights, bool lit, bool textured) {
    const int kind = textured ? 1 : 0;
    if (!lit) return 2 * (gles::kMaxLights + 1) + kind;
    return 2 * std::clamp(lights, 0, gles::kMaxLights) + kind;
}

MeshPrograms::Variant* MeshPrograms::Get(int lights, bool lit, bool textured, std::string& error) {
    auto& v = variants_[static_cast<std::size_t>(slot(lights, lit, textured))];
    if (v) return v.get();
    const int count = lit ? std::clamp(lights, 0, gles::kMaxLights) : 0;
    const std::string fragment = "#version 300 es\n#define LIGHTS " + std::to_string(count) + "\n#define LIT " +
                                 (lit ? "1" : "0") + "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" +
                                 gles::kMeshFragment;
    auto made = std::make_unique<Variant>();
    if (!made->program.Build(gles::kMeshVertex, fragment.c_str(), error)) return nullptr;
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
    if (textured) {
        p.Use();
        glUniform1i(p.Uniform("uTexture"), 0);
    }
    v = std::move(made);
    return v.get();
}

}  // namespace roomie
