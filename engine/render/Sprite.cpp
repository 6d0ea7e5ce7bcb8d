/*
 * Loads sprites from a picture or a JSON record and turns their pixel rect into texture
 * coordinates and a size. uvRect and size both go through textureRect, so the rule for an empty
 * rect lives in one place.
 */
#include "engine/render/Sprite.h"

#include <fstream>

#include "engine/data/Assets.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/data/AssetFile.h"

namespace roomie {

void Sprite::Reflect(Reflector<Sprite>& r) {
    ROOMIE_FIELDS(r, texture, rect, pixelsPerUnit, pivot, border);
    Assets::RegisterLoader<Sprite>({".png", ".json"}, [](const std::filesystem::path& file, std::string& error)
                                                          -> std::shared_ptr<Asset> {
        if (file.extension() == ".json") return AssetFile::ReadRecord<Sprite>(file, error);
        // A picture: its texture is the shared texture asset of the same path, named as scene data
        // usually names it (without the extension), so both share one cache entry.
        std::filesystem::path rel = AssetFile::RelativePath(file);
        // The extension is dropped: "ui/icon.png" is asked for as "ui/icon". A failed load returns
        // null with the reason Assets left in `error`.
        auto texture = Assets::Load<Texture>(rel.replace_extension().generic_string(), error);
        if (!texture) return nullptr;
        return Create(std::move(texture));
    });
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    return s;
}

// A rect with either side at zero or below counts as empty. With no texture either, the answer is
// a 1 x 1 rect, so size() is not zero.
Rect Sprite::textureRect() const {
    if (rect.width > 0 && rect.height > 0) return rect;
    if (!texture) return {0, 0, 1, 1};
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Rect Sprite::uvRect() const {
    const Rect r = textureRect();
    // Guards the divisions below. Otherwise a rect {64, 0, 64, 128} in a 256 x 256 texture gives
    // {0.25, 0, 0.25, 0.5}.
    if (!texture || texture->width() == 0 || texture->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Vector2 Sprite::size() const {
    const Rect r = textureRect();
    return {r.width, r.height};
}

// The sprite's own path wins; one made by Create around a texture is described by the texture's
// path, and one with neither as null.
nlohmann::json Sprite::Describe() const {
    if (!assetPath().empty()) return assetPath();
    if (texture) return texture->assetPath();
    return nullptr;
}

}  // namespace roomie
