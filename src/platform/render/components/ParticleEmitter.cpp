/*
 * Computes each particle afresh from the time since the emitter was enabled, so nothing but the
 * start time is kept between frames. Draw works out which particles are in flight and how old they
 * are, and DrawParticle derives place, size, roll and opacity from a particle's number and age.
 * The same number has to yield the same traits in every frame, or particles would jump about.
 */
#include "platform/render/components/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/core/types/TypeOf.h"
#include "platform/render/PassBuilder.h"
#include "platform/render/assets/Sprite.h"
#include "platform/scene/SceneObject.h"

namespace platform {
namespace {

// Shares of a particle's life.
constexpr float kFadeIn = 0.1f;
constexpr float kFadeOut = 0.4f;

// Stepping by this angle spreads any number of particles evenly around a circle.
constexpr float kGoldenAngle = 2 * std::numbers::pi_v<float> * (2 - std::numbers::phi_v<float>);

// Four numbers from 0 to 1 that look random but follow from the seed, so that a particle needs no state.
Vec4 Traits(std::uint32_t seed) {
    // Without the 1 added, seed 0 would pass through every step as 0 and have no variation.
    seed = (seed + 1) * 0x9e3779b1U;
    seed = (seed ^ seed >> 15) * 0x85ebca6bU;
    seed ^= seed >> 13;
    return Vec4(seed & 0xff, seed >> 8 & 0xff, seed >> 16 & 0xff, seed >> 24) / 255.0f;
}

}  // namespace

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type) {
    type.Base<Renderer>()
        .Field("Sprite", &ParticleEmitter::Picture)
        .Field("StartColor", &ParticleEmitter::StartColor)
        .Field("Count", &ParticleEmitter::Count)
        .Field("Duration", &ParticleEmitter::Duration)
        .Field("Loop", &ParticleEmitter::Loop)
        .Field("Lifetime", &ParticleEmitter::Lifetime)
        .Field("Radius", &ParticleEmitter::Radius)
        .Field("Velocity", &ParticleEmitter::Velocity)
        .Field("OutwardSpeed", &ParticleEmitter::OutwardSpeed)
        .Field("Gravity", &ParticleEmitter::Gravity)
        .Field("StartSize", &ParticleEmitter::StartSize)
        .Field("EndSize", &ParticleEmitter::EndSize)
        .Field("Spin", &ParticleEmitter::Spin)
        .Field("Variation", &ParticleEmitter::Variation)
        .Field("LiesFlat", &ParticleEmitter::LiesFlat)
        .Field("SortingOrder", &ParticleEmitter::SortingOrder);
}

void ParticleEmitter::Draw(PassBuilder& pass) {
    if (!Picture || Lifetime <= 0) return;
    const double elapsed = Time::Now() - m_startTime;
    // The last particle sets off before Duration is over, so by now all have died.
    if (!Loop && elapsed >= Duration + Lifetime) return;

    for (int index = 0; index < Count; ++index) {
        // With Loop, a Lifetime of 1 and a Count of 10, particle 3 first sets off at 0.3. At 2.5
        // it has 2.2 behind it: round 2, age 0.2, number 23. Without Loop, a Duration of 0
        // launches all at once.
        const double sinceLaunch = elapsed - (Loop ? Lifetime : Duration) * index / Count;
        const auto round = static_cast<std::int64_t>(std::floor(sinceLaunch / Lifetime));
        // A negative round has not set off yet, and a later one exists only in a loop.
        if (round < 0 || (round > 0 && !Loop)) continue;
        const auto age = static_cast<float>(std::fmod(sinceLaunch, Lifetime));
        // Counting the round in gives each new flight other traits and another bearing.
        DrawParticle(pass, static_cast<std::uint32_t>(round * Count + index), age);
    }
}

void ParticleEmitter::OnEnable() {
    // The base class enters the emitter in the list of running renderers.
    Renderer::OnEnable();
    m_startTime = Time::Now();
}

void ParticleEmitter::DrawParticle(PassBuilder& pass, std::uint32_t number, float age) const {
    const Vec4 traits = Traits(number);
    // The remainder keeps the angle below about 2460 radians, where a float still resolves it
    // finely.
    const float bearing = kGoldenAngle * static_cast<float>(number % 1024);
    const Vec3 outward(std::cos(bearing), 0, std::sin(bearing));
    // A Variation of 0.4 leaves between 60 and 100 percent of each speed.
    const Vec3 velocity =
        Velocity * (1 - Variation * traits.x) + outward * (OutwardSpeed * (1 - Variation * traits.y));
    // This is in local space, so particles in flight follow the object, and gravity pulls along
    // the object's own down axis.
    const Vec3 place = outward * Radius + velocity * age - kUp * (Gravity * age * age / 2);

    const float life = age / Lifetime;
    const float halfWidth = std::lerp(StartSize, EndSize, life) * (1 - Variation * traits.z) / 2;
    const float halfHeight = halfWidth * Picture->Size().y / Picture->Size().x;
    // The trait is mapped from 0..1 to -1..1, so particles turn either way.
    const float roll = glm::radians(Spin) * (2 * traits.w - 1) * age;
    const Vec3 across = LiesFlat ? kRight : pass.CameraRight();
    const Vec3 along = LiesFlat ? kForward : pass.CameraUp();
    const Vec3 right = across * std::cos(roll) + along * std::sin(roll);
    const Vec3 up = along * std::cos(roll) - across * std::sin(roll);
    // Opacity is 0.5 at 5 percent of the life, full from 10 to 60 percent, and 0.5 again at 80
    // percent.
    const float opacity = std::min({life / kFadeIn, 1.0f, (1 - life) / kFadeOut});

    pass.AddQuad({Picture.get(), TransformPoint(Object().WorldMatrix(), place), right * halfWidth,
                  up * halfHeight, StartColor.WithAlpha(StartColor.a * opacity)},
                 MaterialAt(0), {SortingOrder});
}

}  // namespace platform
