/*
 * Advances a point in a straight line by speed times the frame's time, and snaps it to the target
 * on the step that would pass it.
 */
#include "Scripts/ObjjData/RealTime/ObjUtility.h"

#include "platform/core/Time.h"

using namespace platform;

namespace RealTime::ObjUtility {

bool PositionMove(Vec3 targetPos, Vec3 curPos, float speed, Vec3& nextPos, bool isUnscaleTime) {
    constexpr float kArrivedSquared = 9.99999944e-11f;

    const Vec3 remaining = targetPos - curPos;
    const float frameTime = isUnscaleTime ? Time::UnscaledDelta() : Time::Delta();
    const Vec3 stepped = curPos + Normalized(remaining) * speed * frameTime;
    const Vec3 step = stepped - curPos;
    const float remainingSquared = glm::dot(remaining, remaining);
    // With 3 units left and a step of 5, 9 < 25 ends the move. The first test also ends it at the
    // target in a frame of zero time, when the step has no length.
    const bool arrives = remainingSquared < kArrivedSquared || remainingSquared < glm::dot(step, step);
    nextPos = arrives ? targetPos : stepped;
    return arrives;
}

}  // namespace RealTime::ObjUtility
