#pragma once
// GLSL sources of the renderer. They are #version 330 core but use only what
// GLSL ES 3.00 also has (explicit precision, in/out, texture(), no
// fixed-function state), so a phone build changes the version line only.
namespace render::shaders {

extern const char* const kLitVertex;      // meshes: world position, normal, uv, shadow coords
extern const char* const kLitFragment;    // sun + hemisphere ambient, texture, shadow, fog
extern const char* const kDepthVertex;    // the sun's shadow map
extern const char* const kDepthFragment;
extern const char* const kSkyVertex;      // a full-screen triangle behind everything
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;  // camera-facing quads
extern const char* const kParticleFragment;

}  // namespace render::shaders
