#pragma once
// The built-in shapes, sized like a typical engine's primitives: a unit cube, a sphere of diameter
// 1, a capsule and a cylinder 2 high and 1 across (along Y), a 10 x 10 plane facing up, a unit quad
// facing -Z (towards a default camera), a rounded box, a torus, a cone and a ring
// (a thin torus 1 across, for rims and hoops).
#include <memory>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/render/Mesh.h"

namespace roomie {

// A new shape goes last, and kShapes below counts up to it.
enum class MeshShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox, Torus, Cone, Ring };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::MeshShape, Cube, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox, Torus, Cone, Ring)

namespace roomie {

class MeshFactory {
public:
    // Levels of detail of the round shapes (sphere, capsule, cylinder, rounded box, torus, ring): 0 is the full mesh, each
    // further level coarser. Every level has the full mesh's bounds and texture mapping.
    static constexpr int kLevels = 6;

    // One shared mesh per shape and level, built on first use.
    static std::shared_ptr<Mesh> Get(MeshShape shape, int level = 0);
    // The same mesh without a handle of its own to copy: it lives as long as the program.
    static const Mesh& At(MeshShape shape, int level = 0) { return *slot(shape, level); }
    static std::shared_ptr<Mesh> Build(MeshShape shape, int level = 0);
    static bool HasLevels(MeshShape shape);
    // The coarsest level whose outline stays within a fraction of a pixel of the true curve, for a
    // mesh whose bounding sphere's radius is `boundsRadiusPixels` on screen.
    static int LevelFor(MeshShape shape, float boundsRadiusPixels);

private:
    static constexpr int kShapes = static_cast<int>(MeshShape::Ring) + 1;  // the last shape above
    static const std::shared_ptr<Mesh>& slot(MeshShape shape, int level);
    // The radius of the shape's curves as a share of its bounding sphere's.
    static float curveShare(MeshShape shape);
    static void cube(Mesh& m);
    static void sphere(Mesh& m, int segments);
    static void capsule(Mesh& m, int segments);
    static void cylinder(Mesh& m, int segments);
    static void plane(Mesh& m);
    static void quad(Mesh& m);
    static void roundedBox(Mesh& m, int steps);
    static void torus(Mesh& m, int segments, float major, float minor);
    static void cone(Mesh& m);
    // Turns every triangle so it faces along its vertices' normals (front faces run
    // counter-clockwise on screen in the engine's left-handed world).
    static void fixWinding(Mesh& m);
};

}  // namespace roomie
