#pragma once
// How a surface looks: a colour times an optional texture (with main-texture offset and scale, so
// eyes blink and walls scroll by offset), lit by the scene's lights or not, opaque or blended.
// Loaded from assets/materials/*.json or written in place in scene data; shared by every field
// that names the same file (MeshRenderer::material() gives a renderer its own copy).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Texture.h"

namespace roomie {

class Material : public Asset {
    ROOMIE_REFLECT(Material)

    std::string name;
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> texture;
    Vector2 mainTextureOffset{0, 0};
    Vector2 mainTextureScale{1, 1};
    bool lit = true;
    bool transparent = false;        // blended over what is behind, drawn back to front
    Color emission{0, 0, 0, 1};      // added after lighting
    bool doubleSided = false;

    // A copy that belongs to its caller.
    std::shared_ptr<Material> Clone() const;
    nlohmann::json Describe() const override;
};

}  // namespace roomie
