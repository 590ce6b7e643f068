#pragma once

#include "support/ColorMatchers.h"
#include "support/RuntimeTest.h"
#include "support/desktop/OffscreenDisplay.h"

namespace support {

// A runtime whose frames can be looked at. A fixture with another base holds an `OffscreenDisplay` itself.
class RenderTest : public RuntimeTest {
protected:
    Screenshot Capture() const { return m_display.Capture(); }
    platform::GlBackend& Backend() const { return m_display.Backend(); }

private:
    OffscreenDisplay m_display;
};

}  // namespace support
