#include "engine/render/internal/MeshPrograms.h"

#include <algorithm>

#include <GLES3/gl3.h>

namespace roomie {

MeshPrograms::Variant* MeshPrograms::Get(int lights, int directional, bool lit, bool textured, std::string& error) {
    lights = lit ? std::clamp(lights, 0, gles::kMaxLights) : 0;
    directional = std::clamp(directional, 0, lights);
    const int set = lit ? lights * (lights + 1) / 2 + directional : kLightSets;
    auto& v = variants_[static_cast<std::size_t>(2 * set + (textured ? 1 : 0))];
    if (v) return v.get();
    const std::string fragment = "#version 300 es\n#define LIGHTS " + std::to_string(lights) + "\n#define DIRECTIONAL " +
                                 std::to_string(directional) + "\n#define LIT " + (lit ? "1" : "0") +
                                 "\n#define TEXTURED " + (textured ? "1" : "0") + "\n" + gles::kMeshFragment;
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
