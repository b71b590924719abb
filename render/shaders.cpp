/*
 * Holds the renderer's GLSL as constant strings, in vertex and fragment pairs whose out and in
 * variables must agree by name and type. The lit and depth vertex stages place a mesh by the same
 * three instance rows, so a caster lands in the shadow map where the lit pass draws it. The lit
 * pair then looks that map up to decide how much sun a point gets. The sky's hills and distant lit
 * surfaces both lean towards uFogColor, so the two passes need the same value to blend at the
 * horizon.
 */
#include "render/shaders.h"

namespace render::shaders {

// Each instance row carries its translation in w, which the dot product adds because p.w is 1: row
// (2, 0, 0, 5) takes x = 1 to 7. The cofactors keep normals upright under uneven scale: stretching
// x by 2 turns the direction (1, 1, 0) into (1, 2, 0) before it is scaled to length 1. As the
// normal has unit length, uShadowOffset is a distance in world units. The shadow lookup alone uses
// the shifted point; gl_Position does not.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aShade;  // baked ambient term, accent share
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iAccent;
layout(location = 9) in vec4 iUv;  // scale, offset
uniform mat4 uViewProj;
uniform mat4 uLightViewProj;
uniform float uShadowOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
out vec4 vColor;
out float vAo;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  vec3 world = vec3(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p));
  // Normals turn by the cofactors of the model's 3x3 (its inverse transpose
  // up to scale), flipped for a mirroring scale.
  vec3 c0 = vec3(iRow0.x, iRow1.x, iRow2.x), c1 = vec3(iRow0.y, iRow1.y, iRow2.y), c2 = vec3(iRow0.z, iRow1.z, iRow2.z);
  vec3 n = cross(c1, c2) * aNormal.x + cross(c2, c0) * aNormal.y + cross(c0, c1) * aNormal.z;
  n = n * (sign(dot(c0, cross(c1, c2))) / max(length(n), 1e-12));
  vWorld = world;
  vNormal = n;
  vUv = aUv * iUv.xy + iUv.zw;
  vColor = mix(iColor, iAccent, aShade.y);
  vAo = aShade.x;
  // Looked up a little off the surface, so a face never shadows itself (acne).
  vShadow = uLightViewProj * vec4(world + n * uShadowOffset, 1.0);
  gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The first matching #define wins, in the order GROUND, BLEND, PLAIN. In sunLight() the four taps
// sit 0.75 texel either side of the point on both axes, and the small depth bias works along with
// the vertex stage's offset. From 0.8 of the way to the map's border the result fades to full sun,
// so the map's end shows no hard line. lit() flips the normal towards the eye before anything uses
// it, and faces turned from the sun skip the lookup. The highlight is the 24th power, the rim the
// 4th. Fog grows with distance: density 0.01 at 100 metres gives about 0.63.
const char* const kLitFragment = R"(
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
in vec4 vColor;
in float vAo;
uniform sampler2D uTexture;
uniform sampler2D uSecond;  // BLEND: the texture mixed in; GROUND: the field map
uniform sampler2D uMask;    // BLEND: where it shows; GROUND: grain of the grass
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform float uFogDensity;
uniform float uShadowTexel;
out vec4 fragColor;

// Four filtered taps (each weighs a 2x2 texel square) at the corners of a
// square 1.5 texels across: a soft edge three to four texels wide. (Taking
// two first and the other two only near an edge saved llvmpipe nothing
// measurable.) Outside the map, and towards its border, all is in the sun.
float sunLight() {
  vec3 p = vShadow.xyz / vShadow.w * 0.5 + 0.5;
  vec2 border = abs(p.xy - 0.5) * 2.0;
  float fade = smoothstep(0.8, 0.98, max(border.x, border.y));
  if (fade >= 1.0 || p.z >= 1.0) return 1.0;
  float lit = 0.0;
  for (int i = 0; i < 4; ++i) {
    vec2 offset = (vec2(float(i & 1), float(i >> 1)) - 0.5) * (1.5 * uShadowTexel);
    lit += texture(uShadowMap, vec3(p.xy + offset, p.z - 0.0004));
  }
  return mix(lit * 0.25, 1.0, fade);
}

vec3 lit(vec3 albedo, vec3 n, float ao) {
  vec3 toEye = normalize(uCameraPosition - vWorld);
  if (dot(n, toEye) < 0.0) n = -n;  // two-sided: the inside of an open shape is lit too
  float facing = max(dot(n, uSunDirection), 0.0);
  float light = facing > 0.0 ? sunLight() : 0.0;
  vec3 ambient = mix(uGroundAmbient, uSkyAmbient, 0.5 + 0.5 * n.y) * ao;
  // Powers by multiplying: pow() costs a software rasteriser far more.
  float s1 = max(dot(reflect(-uSunDirection, n), toEye), 0.0), s2 = s1 * s1, s4 = s2 * s2, s8 = s4 * s4;
  float shine = s8 * s8 * s8 * 0.15 * ao;
  float r1 = 1.0 - max(dot(n, toEye), 0.0), r2 = r1 * r1;
  float rim = r2 * r2 * 0.12 * ao;
  vec3 color = albedo * (ambient + uSunColor * facing * light * mix(1.0, ao, 0.5)) +
               uSunColor * shine * light + uSkyAmbient * rim;
  float fog = 1.0 - exp(-uFogDensity * length(uCameraPosition - vWorld));
  return mix(color, uFogColor, clamp(fog, 0.0, 1.0));
}

void main() {
#if defined(GROUND)
  // The far countryside: fields of their own colours, with grain up close.
  vec2 w = vWorld.xz;
  vec3 field = texture(uSecond, w / 720.0).rgb;
  float grain = texture(uMask, w / 5.0).r * 0.6 + texture(uMask, w / 37.0).r * 0.4;
  vec4 albedo = vec4(field * (0.55 + 0.9 * grain), 1.0);
  fragColor = vec4(lit(albedo.rgb, vec3(0.0, 1.0, 0.0), 1.0), 1.0);
#else
#if defined(BLEND)
  // Patches of the second texture where the world's mask rises: neighbouring
  // meshes of the same pair line up, however they are scaled.
  float share = smoothstep(0.38, 0.62, texture(uMask, vWorld.xz / 11.0).r);
  vec4 albedo = vColor * mix(texture(uTexture, vUv), texture(uSecond, vUv), share);
#elif defined(PLAIN)
  vec4 albedo = vColor;
#else
  vec4 albedo = vColor * texture(uTexture, vUv);
#endif
  fragColor = vec4(lit(albedo.rgb, normalize(vNormal), vAo), albedo.a);
#endif
}
)";

// The attribute locations and row layout must stay the same as in kLitVertex, since both read the
// same instance data. No normal offset is applied here; it belongs to the lookup side only.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 4) in vec4 iRow0;
layout(location = 5) in vec4 iRow1;
layout(location = 6) in vec4 iRow2;
uniform mat4 uLightViewProj;
void main() {
  vec4 p = vec4(aPosition, 1.0);
  gl_Position = uLightViewProj * vec4(dot(iRow0, p), dot(iRow1, p), dot(iRow2, p), 1.0);
}
)";

// The colour goes nowhere, because the shadow framebuffer has its draw buffer set to none. Depth
// is written by the rasteriser without help from this stage.
const char* const kDepthFragment = R"(
precision mediump float;
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), one
// triangle that covers the whole screen. Depth 0.9999 lies just in front of a buffer cleared to 1,
// so the sky passes there and stays behind nearer geometry. The direction runs from the near to
// the far point of the pixel, each divided by its own w first; the fragment stage normalises it.
const char* const kSkyVertex = R"(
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

// Layers are mixed from back to front, so clouds cover the gradient and the hills cover the sun.
// Cloud coordinates come from a flat layer overhead; cover is zero below d.y = 0.06, which hides
// where the divisor d.y + 0.15 reaches zero. The disc's edge runs between cosines 0.99955 and
// 0.99975, about 1.7 to 1.3 degrees from the sun's centre. Whole-number frequencies in the ridges
// make them meet where atan jumps from pi to -pi.
const char* const kSkyFragment = R"(
precision highp float;
in vec3 vDirection;
uniform sampler2D uClouds;
uniform vec3 uSunDirection;
uniform vec3 uZenith;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
uniform vec3 uHills;
out vec4 fragColor;

// Rolling hills and a tree line round the horizon, by compass direction.
float ridge(float a, vec4 k, vec4 phase) {
  return dot(k, sin(vec4(3.0, 7.0, 13.0, 29.0) * a + phase));
}

void main() {
  vec3 d = normalize(vDirection);
  float up = max(d.y, 0.0);
  float toSun = max(dot(d, uSunDirection), 0.0);
  // Powers by multiplying, as in the lit shader: t2 = toSun^2 ... t64 = toSun^64.
  float t2 = toSun * toSun, t4 = t2 * t2, t8 = t4 * t4, t16 = t8 * t8, t64 = t16 * t16 * t16 * t16;
  float t512 = t64 * t64 * t64 * t64 * t64 * t64 * t64 * t64;
  vec3 sky = d.y < 0.0 ? uFogColor : mix(uHorizon, uZenith, sqrt(up) * (1.1 - 0.1 * up));
  sky += vec3(0.22, 0.16, 0.06) * (t4 * toSun) * (1.0 - up);  // warm haze round the sun
  // Fair-weather clouds, thinning towards the horizon.
  vec2 cloudUv = d.xz / (d.y + 0.15) * 0.22;
  float c = texture(uClouds, cloudUv).r;
  float cover = smoothstep(0.56, 0.78, c) * smoothstep(0.06, 0.3, d.y);
  vec3 cloud = mix(vec3(0.74, 0.77, 0.82), vec3(1.0, 0.99, 0.96), smoothstep(0.6, 0.95, c) * 0.6 + 0.4 * toSun);
  sky = mix(sky, cloud, cover * 0.9);
  // The sun: a bright disc in a glow.
  sky += vec3(1.0, 0.9, 0.7) * (t64 * 0.35 + t512 * t64 * t64 * 0.8);
  sky = mix(sky, vec3(1.0, 0.98, 0.92) * 1.5, smoothstep(0.99955, 0.99975, toSun));
  // They reach down past the horizon, behind the far edge of the ground.
  float a = atan(d.z, d.x), edge = 0.0015;
  float far = 0.017 + ridge(a, vec4(0.008, 0.004, 0.002, 0.001), vec4(1.3, 0.4, 2.1, 0.7));
  float near = 0.008 + ridge(a, vec4(0.003, 0.002, 0.0015, 0.001), vec4(2.7, 1.9, 0.3, 1.1)) +
               0.0015 * abs(sin(a * 140.0)) * abs(sin(a * 53.0));
  sky = mix(sky, mix(uFogColor, uHills, 0.22), smoothstep(far + edge, far - edge, d.y));
  sky = mix(sky, mix(uFogColor, uHills * 0.8, 0.38), smoothstep(near + edge, near - edge, d.y));
  fragColor = vec4(sky, 1.0);
}
)";

// The corners of a quad share one position and are spread along the camera's axes, so corners at
// -1 and 1 make it 0.5 units wide. Zero alpha shrinks the quad to a point, which covers no pixels.
const char* const kParticleVertex = R"(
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

// r is the squared distance from the centre, which saves a square root: half way out it is 0.25,
// leaving 75% of the alpha, and the rim fades to zero.
const char* const kParticleFragment = R"(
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
