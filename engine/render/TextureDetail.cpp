#include "engine/render/TextureDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/MipChain.h"
#include "engine/render/Texture.h"

namespace roomie {
namespace {

// However a renderer measures a pixel's footprint in the texture (OpenGL allows the longest of its
// sides along u and v in place of the true length), it comes out at least the steeper of u and v
// over a screen step, and a screen step along x or y sees at least 1/sqrt(2) of each gradient's
// length: half a level of slack.
constexpr float kFootprintSlack = 0.5f;

bool powerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// At least the largest stretch of the matrix's linear part (exactly it for rotations and scales):
// the square root of the largest row sum of MᵀM, which bounds its largest eigenvalue.
float largestStretch(const Matrix4& m) {
    const glm::mat3 a = glm::mat3(m);
    const glm::mat3 g = glm::transpose(a) * a;
    float most = 0;
    for (int r = 0; r < 3; ++r) most = std::max(most, std::abs(g[0][r]) + std::abs(g[1][r]) + std::abs(g[2][r]));
    return std::sqrt(most);
}

}  // namespace

TextureDetail::View TextureDetail::Of(const Matrix4& projection, const Rect& viewport) {
    View v;
    const float x = std::abs(projection[0][0]), y = std::abs(projection[1][1]);
    v.pixelsPerUnit = std::max(x * viewport.width, y * viewport.height) * 0.5f;
    v.orthographic = projection[3][3] == 1.0f;
    // In perspective a step towards the camera also moves a point off the centre across the screen:
    // at most by the tangent of the half angle of view, on each axis.
    if (!v.orthographic && x > 0 && y > 0) v.reach = std::sqrt(1 + 1 / (x * x) + 1 / (y * y));
    return v;
}

int TextureDetail::FinestLevel(const View& view, const Texture& texture, Vector2 uvScale, const Mesh& mesh,
                               const Matrix4& model, float nearest) {
    if (!texture.mipmaps || !powerOfTwo(texture.width()) || !powerOfTwo(texture.height())) return 0;
    const float depth = view.orthographic ? 1 : nearest;
    if (!(depth > 1e-4f)) return 0;
    // The steeper of u and v in texels per unit of surface length, at least; screen pixels a unit of
    // length crosses, at most.
    const Vector2 rates = mesh.uvRates();
    const float texels = std::max(texture.width() * std::abs(uvScale.x) * rates.x, texture.height() * std::abs(uvScale.y) * rates.y);
    const float pixels = view.pixelsPerUnit * view.reach * largestStretch(model) / depth;
    if (!(texels > 0) || !(pixels > 0)) return 0;
    const float level = std::floor(std::log2(texels / pixels) - kFootprintSlack);
    if (!(level > 0)) return 0;
    return std::min(static_cast<int>(std::min(level, 30.0f)), MipChain::LevelCount(texture.width(), texture.height()) - 1);
}

}  // namespace roomie
