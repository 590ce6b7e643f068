#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x right, y up, z away from the viewer. Angles are degrees. Vectors start at zero, rotations and
// matrices at identity.
namespace platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;
using Vec3Int = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color FromRgb(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    // "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& tint) const {
        return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
    }
    bool operator==(const Color&) const = default;
};

// An upright rectangle, given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    // Empty when the two do not overlap.
    Rect Intersection(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min());
        return FromCorners(min, glm::max(min, glm::min(Max(), other.Max())));
    }
    // The least rectangle that holds both.
    Rect Around(const Rect& other) const {
        return FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }
    bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 Origin;
    // Of length 1.
    Vec3 Direction = kForward;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

// The points p with dot(Normal, p) + Distance = 0.
struct Plane {
    Vec3 Normal = kUp;
    float Distance = 0;

    static Plane Through(Vec3 point, Vec3 normal) { return {normal, -glm::dot(normal, point)}; }

    // How far along the ray the plane lies, negative when behind it; nothing for a parallel ray.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

// The zero vector for one too short to have a direction.
Vec3 Normalized(Vec3 vector);
Vec2 Normalized(Vec2 vector);

Color Lerp(const Color& from, const Color& to, float t);

// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360.
Vec3 ToEuler(const Quat& rotation);
// Turns the forward axis to `forward`; identity for the zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, const Quat& rotation, Vec3 scale);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3(matrix * Vec4(point, 1));
}

}  // namespace platform
