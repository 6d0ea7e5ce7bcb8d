#pragma once
// The built-in shapes, sized like a typical engine's primitives: a unit cube, a sphere of diameter
// 1, a capsule and a cylinder 2 high and 1 across (along Y), a 10 x 10 plane facing up, a unit quad
// facing -Z (towards a default camera), a rounded box, a torus and a cone.
#include <memory>
#include <string>

#include "engine/reflect/EnumNames.h"
#include "engine/render/Mesh.h"

namespace roomie {

enum class MeshShape { Cube, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox, Torus, Cone };

}  // namespace roomie

ROOMIE_ENUM_NAMES(roomie::MeshShape, Cube, Sphere, Capsule, Cylinder, Plane, Quad, RoundedBox, Torus, Cone)

namespace roomie {

class MeshFactory {
public:
    // One shared mesh per shape, built on first use.
    static std::shared_ptr<Mesh> Get(MeshShape shape);
    static std::shared_ptr<Mesh> Build(MeshShape shape);

private:
    static void cube(Mesh& m);
    static void sphere(Mesh& m);
    static void capsule(Mesh& m);
    static void cylinder(Mesh& m);
    static void plane(Mesh& m);
    static void quad(Mesh& m);
    static void roundedBox(Mesh& m);
    static void torus(Mesh& m);
    static void cone(Mesh& m);
    // Turns every triangle so it faces along its vertices' normals (front faces run
    // counter-clockwise on screen in the engine's left-handed world).
    static void fixWinding(Mesh& m);
};

}  // namespace roomie
