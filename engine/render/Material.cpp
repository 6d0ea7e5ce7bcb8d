/*
 * Registers a material's fields and its JSON loader, and handles copying and describing materials.
 * The asset path decides how one is described: by its file if it has one, otherwise by name.
 */
#include "engine/render/Material.h"

#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/data/AssetFile.h"

namespace roomie {

void Material::Reflect(Reflector<Material>& r) {
    ROOMIE_FIELDS(r, name, color, texture, mainTextureOffset, mainTextureScale, lit, transparent, emission,
                  doubleSided);
    Assets::RegisterLoader<Material>({".json"}, [](const std::filesystem::path& file, std::string& error)
                                                    -> std::shared_ptr<Asset> {
        auto m = AssetFile::ReadRecord<Material>(file, error);
        // A file that gives no name takes its own, so "wall.json" becomes "wall".
        if (m && m->name.empty()) m->name = file.stem().string();
        return m;
    });
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(*this);
    // Without this the copy would still describe itself as the shared file.
    copy->assetPath("");
    return copy;
}

nlohmann::json Material::Describe() const {
    if (!assetPath().empty()) return assetPath();
    return name.empty() ? nlohmann::json("(material)") : nlohmann::json(name);
}

}  // namespace roomie
