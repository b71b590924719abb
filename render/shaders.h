#pragma once
// GLSL sources of the renderer, without their #version line: Program::build
// puts "#version 330 core" (a phone build: "#version 300 es") and any
// #defines in front. They use only what GLSL ES 3.00 also has (explicit
// precision, in/out, texture(), instanced attributes, no fixed-function
// state).
namespace render::shaders {

// Meshes, instanced: the model matrix's rows, colour, accent colour and uv
// transform arrive per instance (render/gpu.h).
extern const char* const kLitVertex;
// Sun with soft shadows, sky/ground ambient darkened by the mesh's baked
// occlusion, fog. Variants by #define: none for a textured mesh; PLAIN for
// one of its colours alone; BLEND mixes a second texture in by a mask laid
// on the world; GROUND draws the far countryside from a field map and a
// detail texture in world coordinates.
extern const char* const kLitFragment;
extern const char* const kDepthVertex;  // the sun's shadow map
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;    // a full-screen triangle behind everything
extern const char* const kSkyFragment;  // gradient, clouds, the sun's disc and glow, far hills
extern const char* const kParticleVertex;  // camera-facing quads
extern const char* const kParticleFragment;

}  // namespace render::shaders
