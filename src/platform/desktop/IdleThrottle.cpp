#include "platform/desktop/IdleThrottle.h"

#include <algorithm>

namespace platform {

bool IdleThrottle::ShouldDraw(double elapsed, double processorTime, const Sight& sight) {
    m_quietFor += elapsed;
    m_sincePicture += elapsed;
    m_debt = std::max(m_debt + processorTime - elapsed * kCoreShare, 0.0);
    if (!sight.IsShown) return false;
    const bool losesNothing = !sight.HasFocus || (m_quietFor >= kIdleAfter && !sight.FollowsPlay);
    // Frames come a little early or late; half of one keeps the pictures that are due evenly spaced.
    const bool isDue = m_sincePicture >= 1 / kLeastPictureRate - elapsed / 2;
    if (losesNothing && m_debt > 0 && !isDue) return false;
    m_sincePicture = 0;
    m_debt = 0;
    return true;
}

}  // namespace platform
