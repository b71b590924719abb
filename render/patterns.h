#pragma once
// The patterns by family, each a colour (with alpha) at a point (u, v) of a
// tile in 0..1; render/texture_pattern.cpp names them and makes their pixels.
#include "render/pattern_math.h"

namespace render::patterns {

// Surfaces (patterns_surface.cpp): opaque materials of machines and sites.
Rgba chain(float u, float v);
Rgba water(float u, float v);
Rgba sand(float u, float v);
Rgba grass(float u, float v);
Rgba dirt(float u, float v);
Rgba gravel(float u, float v);
Rgba mud(float u, float v);
Rgba concrete(float u, float v);
Rgba stripes(float u, float v);
Rgba wood(float u, float v);
Rgba metal(float u, float v);
Rgba asphalt(float u, float v);
Rgba brick(float u, float v);

// The land (patterns_land.cpp): the countryside seen from far, its grain,
// the clouds, the blend mask, and decals clear round their edges.
Rgba fields(float u, float v);
Rgba grain(float u, float v);
Rgba clouds(float u, float v);
Rgba mask(float u, float v);
Rgba dirtPatch(float u, float v);
Rgba gravelPatch(float u, float v);
Rgba puddle(float u, float v);
Rgba tyreTracks(float u, float v);

}  // namespace render::patterns
