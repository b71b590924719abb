#pragma once
// The generators behind meshShapeData, one per shape kind, grouped by file:
// plain solids (mesh_solids.cpp), wheels (mesh_wheels.cpp), the track loop
// (mesh_track.cpp), and open frames and shells (mesh_frames.cpp).
#include "render/mesh_builder.h"

namespace render::shapes {

MeshData box();
MeshData plane();
// A sphere of `radius` split at its equator and pulled apart by `stretch`
// (0 for a sphere, the straight part's half-height for a capsule).
MeshData roundBody(float radius, float stretch, int segments);
MeshData cylinder(int segments);
MeshData cone(int segments);
MeshData hemisphere(int segments);
MeshData wedge();
MeshData roundedBox(float radius, int segments);
MeshData ring(float inner, int segments);

MeshData tyre(float width, int tread, float rim);
MeshData sprocket(int teeth, float width);
// A toothed wheel 1 m across the tips, axis along X, into `b`.
void sprocketInto(MeshBuilder& b, int teeth, float width, float accent);

MeshData trackLoop(float length, float radius, int links, float width, int rollers);

MeshData lattice(int sections, float chord, float brace);
MeshData bucket(int teeth, float wall);

}  // namespace render::shapes
