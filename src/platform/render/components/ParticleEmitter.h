#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Math.h"
#include "platform/render/components/Renderer.h"

namespace platform {

class Sprite;

// Small sprites that fly out of a ring around their object, face the camera and fade. It starts afresh each
// time it is enabled, so a pooled effect replays by itself, and it draws no random numbers from the game's.
class ParticleEmitter : public Renderer {
public:
    static void Describe(TypeBuilder<ParticleEmitter>& type);

    std::shared_ptr<Sprite> Picture;
    Color StartColor{1, 1, 1, 1};
    int Count = 10;
    // The particles set off one after another over this many seconds; a looping emitter spreads them over
    // their lifetime and sends each out again as it dies.
    float Duration = 0;
    bool Loop = false;
    float Lifetime = 1;
    float Radius = 0;
    // Local units a second: for all particles alike, and away from the vertical axis.
    Vec3 Velocity{0, 0, 0};
    float OutwardSpeed = 0;
    float Gravity = 0;
    float StartSize = 0.1f;
    float EndSize = 0.1f;
    float Spin = 0;  // the most degrees a second, either way
    // The share by which a particle's speed and size may fall short.
    float Variation = 0.4f;
    // Lies level with the ground instead of facing the camera.
    bool LiesFlat = false;
    int SortingOrder = 0;

    void Draw(PassBuilder& pass) override;

protected:
    void OnEnable() override;

private:
    void DrawParticle(PassBuilder& pass, std::uint32_t number, float age) const;

    double m_startTime = 0;
};

}  // namespace platform
