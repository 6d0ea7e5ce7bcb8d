#pragma once
// Base of everything loaded from the asset folders by path (clips, materials, textures, sprites,
// animation controllers and clips). Assets are shared: every field that names the same path holds
// the same object.
#include <string>

#include <nlohmann/json.hpp>

namespace roomie {

class Asset {
public:
    virtual ~Asset() = default;
    // The path it was loaded from, relative to an asset folder ("Sounds/tick1"); empty when made in code.
    const std::string& assetPath() const { return assetPath_; }
    void assetPath(std::string p) { assetPath_ = std::move(p); }
    // What the console shows for it; by default its path.
    virtual nlohmann::json Describe() const { return assetPath_; }

private:
    std::string assetPath_;
};

}  // namespace roomie
