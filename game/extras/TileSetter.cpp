#include "game/extras/TileSetter.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Reflect.h"

namespace roomie {

namespace {
constexpr float kTileHeight = 0.05f;     // world units above the floor plane
constexpr float kLyingFlatX = -90.0f;    // degrees about x: a tile template stands upright
constexpr long long kMaxTiles = 10000;   // a floor needs a few hundred; more is a mistake in the data
}  // namespace

void TileSetter::Reflect(Reflector<TileSetter>& r) { ROOMIE_FIELDS(r, tiles, startX, startY, stepX, stepY, yCount, xCount); }

void TileSetter::Start() {
    if (tiles.empty()) return;
    if (static_cast<long long>(xCount) * yCount > kMaxTiles) {
        Log::Error(object().path() + ": TileSetter: " + std::to_string(xCount) + " x " + std::to_string(yCount) +
                   " tiles is more than " + std::to_string(kMaxTiles) + "; laying none");
        return;
    }
    const Quaternion flat = math::Euler({kLyingFlatX, 0, 0});
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < yCount; ++i)
        for (int j = 0; j < xCount; ++j) {
            SceneObject* tmpl = tiles[(i + j) % count].get();
            const Vector3 at(startX + stepX * j, kTileHeight, startY - stepY * i);
            if (SceneObject* tile = World::Instantiate(tmpl, at, flat)) tile->SetParent(&object(), true);
        }
}

}  // namespace roomie
