#include "engine/render/MeshFactory.h"

#include <array>
#include <algorithm>
#include <cmath>

namespace roomie {
namespace {

constexpr int kSphereSegments = 32;    // around
constexpr int kSphereRings = 16;       // pole to pole
constexpr int kRoundSteps = 5;         // grid steps across each rounded edge of the rounded box
// Per level of detail: segments around the round shapes, steps across a rounded box's edge.
constexpr std::array<int, MeshFactory::kLevels> kLevelSegments{32, 24, 20, 16, 12, 8};
constexpr std::array<int, MeshFactory::kLevels> kLevelRoundSteps{5, 4, 3, 2, 1, 1};
constexpr float kMaxSagPixels = 1.0f;  // how far a level's outline may fall inside the true curve
constexpr float kMaxBoxSagPixels = 2.5f;
constexpr float kRoundedRadius = 0.15f;  // world units, of a unit box
constexpr float kTorusMajor = 0.35f;   // world units
constexpr float kTorusMinor = 0.15f;   // world units
constexpr float kRingMajor = 0.45f;    // world units: a ring is a torus 1 across with a thin tube
constexpr float kRingMinor = 0.05f;    // world units
constexpr int kPlaneCells = 10;        // per side

using Index = std::uint32_t;

Index add(Mesh& m, Vector3 p, Vector3 n, Vector2 uv) {
    m.vertices.push_back({p, glm::normalize(n), uv});
    return static_cast<Index>(m.vertices.size() - 1);
}

void addQuad(Mesh& m, Index a, Index b, Index c, Index d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

// A grid of (cols+1) x (rows+1) vertices from fn(u, v) -> {position, normal}; quads between them.
template <class F>
void grid(Mesh& m, int cols, int rows, F fn) {
    const Index base = static_cast<Index>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= cols; ++c) {
            const float u = static_cast<float>(c) / cols, v = static_cast<float>(r) / rows;
            auto [p, n] = fn(u, v);
            add(m, p, n, {u, v});
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            const Index i = base + r * (cols + 1) + c;
            addQuad(m, i, i + 1, i + cols + 2, i + cols + 1);
        }
}

// A disc cap at height y facing along ny (+1 or -1).
void disc(Mesh& m, float y, float radius, float ny, int segments = kSphereSegments) {
    const Index centre = add(m, {0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
    const Index first = static_cast<Index>(m.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float a = 2 * math::kPi * i / segments;
        const float x = std::cos(a), z = std::sin(a);
        add(m, {x * radius, y, z * radius}, {0, ny, 0}, {0.5f + x * 0.5f, 0.5f + z * 0.5f});
    }
    for (int i = 0; i < segments; ++i) m.indices.insert(m.indices.end(), {centre, first + i, first + i + 1});
}

Vector3 around(float u, float radius, float y) {
    const float a = 2 * math::kPi * u;
    return {std::cos(a) * radius, y, std::sin(a) * radius};
}

}  // namespace

// A flat table, not a map: every mesh draw of every frame looks its mesh up here.
const std::shared_ptr<Mesh>& MeshFactory::slot(MeshShape shape, int level) {
    static std::array<std::array<std::shared_ptr<Mesh>, kLevels>, kShapes> cache;
    const int s = std::clamp(static_cast<int>(shape), 0, kShapes - 1);
    if (!HasLevels(shape)) level = 0;
    level = std::clamp(level, 0, kLevels - 1);
    auto& slot = cache[s][level];
    if (!slot) slot = Build(static_cast<MeshShape>(s), level);
    return slot;
}

std::shared_ptr<Mesh> MeshFactory::Get(MeshShape shape, int level) { return slot(shape, level); }

bool MeshFactory::HasLevels(MeshShape shape) {
    return shape == MeshShape::Sphere || shape == MeshShape::Capsule || shape == MeshShape::RoundedBox ||
           shape == MeshShape::Torus || shape == MeshShape::Cylinder || shape == MeshShape::Ring;
}

int MeshFactory::LevelFor(MeshShape shape, float boundsRadiusPixels) {
    if (!HasLevels(shape)) return 0;
    // Per shape and level, the largest on-screen radius the level may be drawn at (worked out once).
    static const auto limits = [] {
        std::array<std::array<float, kLevels>, kShapes> l{};
        for (int s = 0; s < kShapes; ++s) {
            const auto shape = static_cast<MeshShape>(s);
            const bool box = shape == MeshShape::RoundedBox;
            const float allowed = box ? kMaxBoxSagPixels : kMaxSagPixels;
            for (int level = 1; level < kLevels; ++level) {
                // Segments of a whole turn: a rounded box's edge is a quarter turn of its steps.
                const int turn = box ? 4 * kLevelRoundSteps[level] : kLevelSegments[level];
                l[s][level] = allowed / (curveShare(shape) * (1 - std::cos(math::kPi / turn)));
            }
        }
        return l;
    }();
    const auto& limit = limits[static_cast<std::size_t>(shape)];
    for (int level = kLevels - 1; level > 0; --level)
        if (boundsRadiusPixels <= limit[level]) return level;
    return 0;
}

float MeshFactory::curveShare(MeshShape shape) {
    // Bounding radii of the unit shapes: half the diagonal of their bounds.
    const float cubeBounds = std::sqrt(0.75f), tallBounds = std::sqrt(1.5f);
    const float torusBounds = std::sqrt(2 * 0.25f + kTorusMinor * kTorusMinor);
    const float ringBounds = std::sqrt(2 * 0.25f + kRingMinor * kRingMinor);
    switch (shape) {
        case MeshShape::Sphere: return 0.5f / cubeBounds;
        case MeshShape::Capsule:
        case MeshShape::Cylinder: return 0.5f / tallBounds;
        // The tube has half the ring's segments, so it strays as a curve of four tube radii would.
        case MeshShape::Torus: return std::max(kTorusMajor + kTorusMinor, 4 * kTorusMinor) / torusBounds;
        case MeshShape::Ring: return (kRingMajor + kRingMinor) / ringBounds;
        case MeshShape::RoundedBox: return kRoundedRadius / cubeBounds;
        default: return 1;
    }
}

std::shared_ptr<Mesh> MeshFactory::Build(MeshShape shape, int level) {
    auto m = std::make_shared<Mesh>();
    level = std::clamp(level, 0, kLevels - 1);
    switch (shape) {
        case MeshShape::Cube: cube(*m); break;
        case MeshShape::Sphere: sphere(*m, kLevelSegments[level]); break;
        case MeshShape::Capsule: capsule(*m, kLevelSegments[level]); break;
        case MeshShape::Cylinder: cylinder(*m, kLevelSegments[level]); break;
        case MeshShape::Plane: plane(*m); break;
        case MeshShape::Quad: quad(*m); break;
        case MeshShape::RoundedBox: roundedBox(*m, kLevelRoundSteps[level]); break;
        case MeshShape::Torus: torus(*m, kLevelSegments[level], kTorusMajor, kTorusMinor); break;
        case MeshShape::Ring: torus(*m, kLevelSegments[level], kRingMajor, kRingMinor); break;
        case MeshShape::Cone: cone(*m); break;
    }
    fixWinding(*m);
    m->Changed();
    return m;
}

void MeshFactory::cube(Mesh& m) {
    // Each face: its normal and two axes spanning it (u to the right, v up as seen from outside).
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
    }};
    for (const auto& f : faces) {
        const Vector3 n = f[0], u = f[1], v = f[2];
        const Vector3 c = n * 0.5f;
        const Index a = add(m, c - u * 0.5f - v * 0.5f, n, {0, 0});
        const Index b = add(m, c + u * 0.5f - v * 0.5f, n, {1, 0});
        const Index d = add(m, c + u * 0.5f + v * 0.5f, n, {1, 1});
        const Index e = add(m, c - u * 0.5f + v * 0.5f, n, {0, 1});
        addQuad(m, a, b, d, e);
    }
}

void MeshFactory::sphere(Mesh& m, int segments) {
    grid(m, segments, segments / 2, [](float u, float v) {
        const float polar = math::kPi * (v - 0.5f);  // -90 at the bottom
        const Vector3 n = around(u, std::cos(polar), std::sin(polar));
        return std::pair{n * 0.5f, n};
    });
}

void MeshFactory::capsule(Mesh& m, int segments) {
    // Two hemispheres 1 apart joined by a cylinder: rings run from the bottom pole to the top one.
    const int rings = segments / 2;
    const int half = rings / 2;
    const int rows = rings + 1;
    const Index base = static_cast<Index>(m.vertices.size());
    grid(m, segments, rows, [half, rings, rows](float u, float v) {
        const int ring = static_cast<int>(std::lround(v * rows));
        const bool top = ring > half;
        const int k = top ? ring - 1 : ring;
        const float polar = math::kPi * (static_cast<float>(k) / rings - 0.5f);
        const Vector3 n = around(u, std::cos(polar), std::sin(polar));
        return std::pair{n * 0.5f + Vector3(0, top ? 0.5f : -0.5f, 0), n};
    });
    // The full mesh's v runs evenly over its rings, the band between the hemispheres being one of
    // them; every level keeps that mapping so textures sit alike.
    for (int r = 0; r <= rows; ++r) {
        const bool top = r > half;
        const float full = static_cast<float>(top ? r - 1 : r) * kSphereRings / rings + (top ? 1 : 0);
        for (int c = 0; c <= segments; ++c) m.vertices[base + r * (segments + 1) + c].uv.y = full / (kSphereRings + 1);
    }
}

void MeshFactory::cylinder(Mesh& m, int segments) {
    grid(m, segments, 1, [](float u, float v) {
        return std::pair{around(u, 0.5f, v * 2 - 1), around(u, 1, 0)};
    });
    disc(m, 1, 0.5f, 1, segments);
    disc(m, -1, 0.5f, -1, segments);
}

void MeshFactory::plane(Mesh& m) {
    grid(m, kPlaneCells, kPlaneCells, [](float u, float v) {
        return std::pair{Vector3((u - 0.5f) * 10, 0, (v - 0.5f) * 10), Vector3(0, 1, 0)};
    });
}

void MeshFactory::quad(Mesh& m) {
    const Vector3 n{0, 0, -1};
    const Index a = add(m, {-0.5f, -0.5f, 0}, n, {0, 0});
    const Index b = add(m, {0.5f, -0.5f, 0}, n, {1, 0});
    const Index c = add(m, {0.5f, 0.5f, 0}, n, {1, 1});
    const Index d = add(m, {-0.5f, 0.5f, 0}, n, {0, 1});
    addQuad(m, a, b, c, d);
}

void MeshFactory::roundedBox(Mesh& m, int steps) {
    // A cube whose grid is dense along the edges; each point is pulled onto the rounded surface.
    // Texture coordinates follow the full mesh's grid (even per step), whatever this level's steps.
    std::vector<float> ticks, tickUv;
    const float fullCells = 2 * kRoundSteps + 1;
    for (int i = 0; i <= steps; ++i) {
        ticks.push_back(-0.5f + kRoundedRadius * i / steps);
        tickUv.push_back(static_cast<float>(kRoundSteps) * i / steps / fullCells);
    }
    for (int i = steps; i >= 0; --i) {
        ticks.push_back(0.5f - kRoundedRadius * i / steps);
        tickUv.push_back(1 - static_cast<float>(kRoundSteps) * i / steps / fullCells);
    }
    const int n = static_cast<int>(ticks.size()) - 1;
    const float inner = 0.5f - kRoundedRadius;
    const std::array<std::array<Vector3, 3>, 6> faces{{
        {{{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}},
        {{{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}},
        {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}},
        {{{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}}},
        {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}}},
        {{{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}},
    }};
    for (const auto& f : faces) {
        const Index base = static_cast<Index>(m.vertices.size());
        grid(m, n, n, [&](float u, float v) {
            const float tu = ticks[static_cast<std::size_t>(std::lround(u * n))];
            const float tv = ticks[static_cast<std::size_t>(std::lround(v * n))];
            const Vector3 p = f[0] * 0.5f + f[1] * tu + f[2] * tv;
            const Vector3 core = glm::clamp(p, Vector3(-inner), Vector3(inner));
            Vector3 dir = p - core;
            if (glm::length(dir) < 1e-6f) dir = f[0];
            dir = glm::normalize(dir);
            return std::pair{core + dir * kRoundedRadius, dir};
        });
        for (int r = 0; r <= n; ++r)
            for (int c = 0; c <= n; ++c) m.vertices[base + r * (n + 1) + c].uv = {tickUv[c], tickUv[r]};
    }
}

void MeshFactory::torus(Mesh& m, int segments, float major, float minor) {
    // The tube gets half the ring's segments, rounded up to a multiple of four so its top, bottom
    // and both sides are vertices at every level (the bounds stay those of the full mesh).
    const int tubeSegments = (segments / 2 + 3) / 4 * 4;
    grid(m, segments, tubeSegments, [major, minor](float u, float v) {
        const float tube = 2 * math::kPi * v;
        const Vector3 ring = around(u, 1, 0);
        const Vector3 n = ring * std::cos(tube) + Vector3(0, std::sin(tube), 0);
        return std::pair{ring * major + n * minor, n};
    });
}

void MeshFactory::cone(Mesh& m) {
    // Side normals lean up by the slope: radius 0.5 over height 1.
    const float slope = 0.5f;
    grid(m, kSphereSegments, 1, [slope](float u, float v) {
        const Vector3 n = around(u, 1, slope);
        return std::pair{around(u, 0.5f * (1 - v) + 1e-4f, v - 0.5f), n};
    });
    disc(m, -0.5f, 0.5f, -1);
}

void MeshFactory::fixWinding(Mesh& m) {
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const MeshVertex& a = m.vertices[m.indices[i]];
        const MeshVertex& b = m.vertices[m.indices[i + 1]];
        const MeshVertex& c = m.vertices[m.indices[i + 2]];
        const Vector3 face = glm::cross(b.position - a.position, c.position - a.position);
        // Left-handed world: a front face's cross product points away from its normal.
        if (glm::dot(face, a.normal + b.normal + c.normal) > 0) std::swap(m.indices[i + 1], m.indices[i + 2]);
    }
}

}  // namespace roomie
