#include "platform/desktop/IdleThrottle.h"

#include <algorithm>

namespace platform {

bool IdleThrottle::ShouldDraw(double elapsed, double processorTime) {
    m_quietFor += elapsed;
    m_sincePicture += elapsed;
    m_debt = std::max(m_debt + processorTime - elapsed * kCoreShare, 0.0);
    if (m_quietFor >= kIdleAfter && m_debt > 0 && m_sincePicture < kLongestGap) return false;
    m_sincePicture = 0;
    m_debt = 0;
    return true;
}

}  // namespace platform
