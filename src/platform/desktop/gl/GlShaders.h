#pragma once

#include <string_view>

namespace platform::shaders {

// Meshes are tinted and lit for each vertex, which leaves next to nothing to do for each pixel: that is
// what keeps a software rasteriser at full frame rate.
inline constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec2 campShareAndGlow;
layout(location = 5) in mat3x4 worldRows;
layout(location = 8) in vec4 campTint;
layout(location = 9) in vec4 mainColor;
uniform mat4 viewProjection;
uniform vec2 tiling;
out vec4 color;
#ifdef TEXTURED
out vec2 texel;
#endif

const vec3 kToSun = vec3(-0.48, 0.78, -0.40);
const vec3 kSunlit = vec3(1.06, 1.05, 1.02);
const vec3 kShaded = vec3(0.58, 0.61, 0.76);
const vec3 kIce = vec3(0.6, 0.88, 1.0);
const float kGreenInHsv = 0.36;
const float kGreenOnWheel = 0.25;

vec3 toHsv(vec3 c) {
    float value = max(c.r, max(c.g, c.b));
    float chroma = value - min(c.r, min(c.g, c.b));
    vec3 sectors = (c.gbr - c.brg) / max(chroma, 1e-5) + vec3(0.0, 2.0, 4.0);
    float sector = value == c.r ? sectors.x : value == c.g ? sectors.y : sectors.z;
    return vec3(sector / 6.0, chroma / max(value, 1e-5), value);
}

vec3 fromHsv(vec3 hsv) {
    vec3 sector = mod(vec3(5.0, 3.0, 1.0) + hsv.x * 6.0, 6.0);
    return hsv.z * (1.0 - hsv.y * clamp(min(sector, 4.0 - sector), 0.0, 1.0));
}

// Stretches the circle of hues, on both sides of red alike, so that the hue `from` comes to lie at `to`.
float stretchHue(float hue, float from, float to) {
    float side = fract(hue + 0.5) - 0.5;
    float away = abs(side);
    return sign(side) * (away < from ? away * to / from : 0.5 - (0.5 - away) * (0.5 - to) / (0.5 - from));
}

// The value that keeps a hue from glaring: green looks much brighter than the others.
float calmValue(float hue) {
    return 0.76 + min(abs(fract(hue) - kGreenInHsv) * 1.4, 0.24);
}

vec3 inCampColor(vec3 c) {
    vec3 hsv = toHsv(c);
    float onWheel = stretchHue(hsv.x, kGreenInHsv, kGreenOnWheel) + campTint.x;
    float hue = stretchHue(onWheel, kGreenOnWheel, kGreenInHsv);
    float value = hsv.z * (1.0 + campTint.z) * calmValue(hue) / calmValue(hsv.x);
    return fromHsv(vec3(hue, min(hsv.y * campTint.y, 1.0), min(value, 1.0)));
}

void main() {
    vec3 surface = mix(tint.rgb, inCampColor(tint.rgb), campShareAndGlow.x);
    surface = mix(surface, kIce, min(campTint.w * 1.4, 0.85));

    vec3 facing = normalize(vec4(normal, 0.0) * worldRows);
    vec3 light = mix(kShaded, kSunlit, smoothstep(-0.45, 0.95, dot(facing, kToSun)));
    surface *= mix(light, vec3(1.0), campShareAndGlow.y) * mainColor.rgb;

    color = vec4(min(surface, 1.0), tint.a * mainColor.a);
#ifdef TEXTURED
    texel = uv * tiling;
#endif
    gl_Position = viewProjection * vec4(vec4(position, 1.0) * worldRows, 1.0);
}
)";

// Goes in front of the fragment shaders of the world. What keeps still lies in a kept picture, with the
// depth of each pixel's centre; what moves is drawn over it on a layer of its own, and leaves out what lies
// behind.
inline constexpr std::string_view kKeptDepthTest = R"(
#ifdef OCCLUDED
uniform highp sampler2D keptDepth;
#define LEAVE_OUT_WHAT_LIES_BEHIND_THE_KEPT() \
    if (gl_FragCoord.z > texelFetch(keptDepth, ivec2(gl_FragCoord.xy), 0).r) discard
#else
#define LEAVE_OUT_WHAT_LIES_BEHIND_THE_KEPT()
#endif
)";

inline constexpr std::string_view kMeshFragment = R"(
in vec4 color;
#ifdef TEXTURED
in vec2 texel;
uniform sampler2D picture;
#endif
out vec4 pixel;

void main() {
    LEAVE_OUT_WHAT_LIES_BEHIND_THE_KEPT();
    pixel = vec4(color.rgb * color.a, color.a);
#ifdef TEXTURED
    pixel *= texture(picture, texel);
#endif
}
)";

inline constexpr std::string_view kPaintVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform mat4 viewProjection;
out vec4 color;
out vec2 texel;

void main() {
    color = tint;
    texel = uv;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

inline constexpr std::string_view kPaintFragment = R"(
in vec4 color;
in vec2 texel;
uniform sampler2D picture;
uniform float saturation;
out vec4 pixel;

void main() {
    LEAVE_OUT_WHAT_LIES_BEHIND_THE_KEPT();
    pixel = color;
#ifdef TEXTURED
    pixel *= texture(picture, texel);
#endif
    pixel.rgb = mix(vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114))), pixel.rgb, saturation);
}
)";

// Lays a picture of the target's size over parts of it, pixel for pixel.
inline constexpr std::string_view kLayerVertex = R"(
layout(location = 0) in vec2 position;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

// Clears colour and depth where it is drawn, as far back as depth goes.
inline constexpr std::string_view kClearVertex = R"(
layout(location = 0) in vec2 position;

void main() {
    gl_Position = vec4(position, 1.0, 1.0);
}
)";

inline constexpr std::string_view kClearFragment = R"(
out vec4 pixel;

void main() {
    pixel = vec4(0.0);
}
)";

inline constexpr std::string_view kLayerFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

// A picture laid over another, as blending lays it: its colours stand for as much as it covers.
inline constexpr std::string_view kLaidFragment = R"(
uniform sampler2D picture;
uniform sampler2D under;
out vec4 pixel;

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec4 over = texelFetch(picture, at, 0);
    pixel = over + texelFetch(under, at, 0) * (1.0 - over.a);
}
)";

}  // namespace platform::shaders
