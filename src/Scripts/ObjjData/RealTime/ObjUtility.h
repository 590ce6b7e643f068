#pragma once

#include "platform/core/Math.h"

namespace RealTime::ObjUtility {

// One frame's step from curPos toward targetPos. True when the step reaches the target; nextPos is
// then exactly the target. nextPos may be the same variable as curPos.
bool PositionMove(platform::Vec3 targetPos, platform::Vec3 curPos, float speed, platform::Vec3& nextPos,
                  bool isUnscaleTime);

}  // namespace RealTime::ObjUtility
