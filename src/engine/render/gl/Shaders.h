/*
 * Holds the GLSL text for meshes and sprites, without version lines, which Program adds along with
 * the defines. The painter joins MeshCommon with each mesh stage and defines VARYING as out or in,
 * so both stages declare the same varyings. One shading name and any of TEXTURED, BLENDED, FOGGED
 * and SHROUDED select the branches. Blended mesh colours leave the fragment stage multiplied by
 * their opacity, as the blending expects.
 */
#pragma once

// A software renderer runs both sides of every branch, so each feature is a #define and work is done per vertex
// wherever that looks the same.
namespace Velk::Gl::Shaders {

// Declarations that both stages of the mesh shader begin with, after defining VARYING.
constexpr const char* MeshCommon = R"(
uniform vec3 uEye, uToSun, uSun, uSky, uEquator, uGround;
uniform vec4 uColor, uSecondColor;
uniform float uAngle;

VARYING vec4 vColor;
VARYING vec2 vUv;
VARYING vec2 vShroudUv;
VARYING vec3 vNormal;
VARYING vec3 vToEye;
VARYING float vFlash;
VARYING float vClarity;

vec3 Ambient(vec3 normal)
{
    return mix(uEquator, normal.y > 0.0 ? uSky : uGround, abs(normal.y));
}
)";

// The attribute locations must match the layout of the mesh's geometry. SIGHT and BAND bend the
// mesh around the y axis by its uv: for SIGHT with a uAngle of 30, an aUv.x of 0, 0.5 and 1 points
// to -30, 0 and 30 degrees. An aTint.x of 0 keeps the vertex colour, while 3 takes uSkin[2],
// scaled by aTint.y and mixed in by its alpha. The sky's depth is put just short of the far plane,
// so that it lies behind the scene yet is not clipped.
constexpr const char* MeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aTint;
layout(location = 5) in vec3 aHull;

uniform mat4 uModel, uNormalMatrix, uViewProjection;
uniform vec4 uSkin[8];
uniform vec4 uUvTransform, uShroudTransform, uFogShape;
uniform float uRadius, uWidth, uFlashDissolve;

vec3 Outward(float angle)
{
    return vec3(sin(angle), 0.0, cos(angle));
}

vec3 LocalPosition()
{
#if defined(OUTLINE)
    return aPosition + aHull * uWidth;
#elif defined(SIGHT)
    return Outward(radians(uAngle) * (aUv.x * 2.0 - 1.0)) * length(aPosition);
#elif defined(BAND)
    return Outward(radians(360.0) * aUv.x) * max(uRadius + uWidth * aUv.y, 0.0);
#else
    return aPosition;
#endif
}

void main()
{
    vec4 world = uModel * vec4(LocalPosition(), 1.0);
    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    gl_Position = uViewProjection * world;

    vec4 color = aColor;
#if defined(TOON) || defined(OUTLINE)
    vec4 skin = uSkin[int(max(aTint.x - 1.0, 0.0))];
    color.rgb = mix(color.rgb, skin.rgb * aTint.y, skin.a * min(aTint.x, 1.0));
#elif defined(MATTE)
    color.rgb *= Ambient(normal) + uSun * max(dot(normal, uToSun), 0.0);
#elif defined(GHOST)
    color.rgb = vec3(0.7 + 0.45 * color.g);
#endif

#if defined(BAND)
    vColor = mix(uColor, uSecondColor, aUv.y);
#elif defined(SKY)
    vColor = mix(uSecondColor, uColor, smoothstep(-0.2, 0.6, aPosition.y));
    gl_Position.z = gl_Position.w * 0.99999;
#else
    vColor = color * uColor;
#endif

#if defined(PROGRESS)
    vUv = aPosition.xz;
#else
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif

    vNormal = normal;
    vToEye = normalize(uEye - world.xyz);
    vFlash = uFlashDissolve - 0.45 * (sin(aPosition.y * 9.0) + sin(aPosition.x * 14.0 + aPosition.z * 11.0));
    vShroudUv = world.xz * uShroudTransform.xy + uShroudTransform.zw;

    // The linear, exponential and squared terms; those that the fog's mode does not use come out as 1.
    float depth = gl_Position.w;
    vClarity = clamp(uFogShape.x - uFogShape.y * depth, 0.0, 1.0) * exp(-depth * (uFogShape.z + depth * uFogShape.w));
}
)";

// The order of the steps matters. BLENDED multiplies the colour by its alpha before the texture is
// applied, so flash, hit and fog must mix towards colours scaled by color.a. With a uCover of 0
// the alpha comes out as 0 and the fog's colour as black, so additive items fade out in fog
// instead of adding its colour. The shroud comes last and so darkens the fog as well. PROGRESS
// takes uAngle in half turns: 1 fills half the ring and 2 all of it.
constexpr const char* MeshFragment = R"(
uniform sampler2D uTexture, uShroud;
uniform vec3 uFogColor;
uniform float uRim, uHit, uFlash, uCover;

out vec4 oColor;

float Between(float low, float high, float value, float softness)
{
    return smoothstep(low - softness, low, value) * (1.0 - smoothstep(high - softness, high, value));
}

void main()
{
    vec4 color = vColor;
#if defined(TOON) || defined(GHOST)
    vec3 normal = normalize(vNormal);
    float edge = 1.0 - abs(dot(normal, vToEye));
#endif

#if defined(TOON)
    float facing = dot(normal, uToSun);
    color.rgb *= Ambient(normal) + uSun * (0.8 * smoothstep(0.1, 0.18, facing) + 0.2 * smoothstep(0.7, 0.76, facing));
    color.rgb += (0.35 + vColor.rgb) * uRim * smoothstep(0.6, 0.72, edge) * (0.6 + 0.4 * normal.y);
#elif defined(GHOST)
    color.rgb += edge * edge * 0.5;
    color.a *= 0.4 + 0.6 * edge;
#elif defined(PROGRESS)
    float radius = length(vUv);
    float halfTurns = atan(-vUv.x, -vUv.y) / radians(180.0) + 1.0;
    float done = clamp((uAngle * 1.01 - halfTurns) * 100.0, 0.0, 1.0);
    float track = Between(0.82, 0.99, radius, 0.03);
    float line = Between(0.95, 0.99, radius, 0.03);
    color = mix(color, uSecondColor, done);
    color.a *= max(line, mix(0.1 + 0.15 * track, 0.3 + 0.7 * track, done) * step(radius, 0.97));
#elif defined(SIGHT)
    color.a *= (0.3 * vUv.y * vUv.y + 0.7 * smoothstep(0.9, 0.95, vUv.y)) * Between(0.08, 1.0, vUv.x, 0.08) *
        (1.0 - smoothstep(0.97, 1.0, vUv.y));
#endif

#if defined(BLENDED)
    color.rgb *= color.a;
#else
    color.a = 1.0;
#endif
#if defined(TEXTURED)
    color *= texture(uTexture, vUv);
#endif
#if defined(TOON)
    vec3 blink = vec3(0.3, 0.75, 1.0) + edge * 0.6;
    color.rgb = mix(color.rgb, blink * color.a, uFlash * smoothstep(-0.05, 0.05, vFlash));
    color.rgb = mix(color.rgb, vec3(color.a), sqrt(uHit) * 0.85);
#endif
#if defined(FOGGED)
    color.rgb = mix(uFogColor * color.a * uCover, color.rgb, vClarity);
#endif
#if defined(SHROUDED)
    color.rgb *= texture(uShroud, vShroudUv).rgb;
#endif
    oColor = vec4(color.rgb, color.a * uCover);
}
)";

// The grayscale program shares this stage, with a matrix that at most flips the picture.
constexpr const char* SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;

void main()
{
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
}
)";

// GRAYSCALE weighs the channels by how bright they look. The weights add up to 1, so white stays
// white, and alpha is untouched.
constexpr const char* SpriteFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main()
{
    oColor = texture(uTexture, vUv) * vColor;
#if defined(GRAYSCALE)
    oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";

} // namespace Velk::Gl::Shaders
