/*
 * Holds the GLSL text for the renderer's four programs: lit meshes, shadow depth, sky and
 * particles. The C++ side finds uniforms by name and feeds attributes by location, so a rename or
 * a new location here needs the same change there.
 */
#include "render/shaders.h"

namespace render::shaders {

// The 0.08 m shift along the normal is close to one shadow texel (90 m / 1024). The normal is
// normalized first so that the shift does not depend on the object's scale.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform vec2 uUvScale;
uniform vec2 uUvOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uNormalMatrix) * aNormal;
  vUv = aUv * uUvScale + uUvOffset;
  // Looked up a little off the surface, so a face never shadows itself (acne).
  vShadow = uLightViewProj * vec4(world.xyz + normalize(vNormal) * 0.08, 1.0);
  gl_Position = uViewProj * world;
}
)";

// Points outside the shadow map count as fully sunlit, so shadows simply end at its border.
// Ambient goes from ground colour at n.y = -1 to sky colour at 1, half of each on a wall. The
// highlight is added after the albedo, so it keeps the sun's colour on dark surfaces. Fog at
// density 0.0025 hides about 63% at 400 m.
const char* const kLitFragment = R"(#version 330 core
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uShadowTexel;
out vec4 fragColor;

float sunLight() {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Four filtered taps half a texel apart: a soft 3x3 texel edge for four lookups.
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = (vec2(float(i & 1), float(i >> 1)) - 0.5) * uShadowTexel;
    lit += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0005));
  }
  return lit * 0.25;
}

void main() {
  vec3 n = normalize(vNormal);
  vec3 toEye = normalize(uCameraPosition - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;  // two-sided: the inside of an open shape is lit too
  vec4 albedo = uColor * texture(uTexture, vUv);
  float sunFacing = max(dot(n, uSunDirection), 0.0);
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y);
  float shine = pow(max(dot(reflect(-uSunDirection, n), toEye), 0.0), 24.0) * 0.15;
  float light = sunLight();
  vec3 color = albedo.rgb * (ambient + uSunColor * sunFacing * light) + uSunColor * shine * light;
  float fog = 1.0 - exp(-uFogDensity * length(uCameraPosition - vWorld));
  fragColor = vec4(mix(color, uFogColor, clamp(fog, 0.0, 1.0)), albedo.a);
}
)";

// Must transform with the same uLightViewProj as kLitVertex, or the stored depths could not be
// compared with the lit pass's lookups.
const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProj;
void main() { gl_Position = uLightViewProj * uModel * vec4(aPosition, 1.0); }
)";

// The shadow framebuffer has no colour attachment, so this colour goes nowhere; only the depth is
// kept.
const char* const kDepthFragment = R"(#version 330 core
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Vertex ids 0, 1, 2 give (-1, -1), (3, -1) and (-1, 3), one triangle that covers the whole
// screen. The view direction runs from the unprojected near point to the far one.
const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProj;
out vec3 vDirection;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
  vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
  vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
  vDirection = far.xyz / far.w - near.xyz / near.w;
  gl_Position = vec4(p, 0.9999, 1.0);
}
)";

// The power of 600 draws a tight sun disc and the power of 12 a wide glow. Below the horizon the
// colour is plain fog, to meet the fogged ground.
const char* const kSkyFragment = R"(#version 330 core
precision highp float;
in vec3 vDirection;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
  vec3 d = normalize(vDirection);
  float up = clamp(d.y, 0.0, 1.0);
  vec3 sky = mix(uHorizon, uZenith, pow(up, 0.6));
  float sun = pow(max(dot(d, uSunDirection), 0.0), 600.0) * 4.0 +
              pow(max(dot(d, uSunDirection), 0.0), 12.0) * 0.25;
  vec3 color = d.y < 0.0 ? uFogColor : sky + vec3(1.0, 0.9, 0.7) * sun;
  fragColor = vec4(color, 1.0);
}
)";

// The corner runs from -1 to 1, so a size of 0.25 makes a quad half a metre across.
const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  float size = aColor.a > 0.0 ? 0.25 : 0.0;
  vec3 world = aPosition + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * size;
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// r is the squared distance from the centre: discarding above 1 rounds the quad, and halfway out r
// = 0.25 leaves 75% of the alpha.
const char* const kParticleFragment = R"(#version 330 core
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float r = dot(vCorner, vCorner);
  if (r > 1.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r));
}
)";

}  // namespace render::shaders
