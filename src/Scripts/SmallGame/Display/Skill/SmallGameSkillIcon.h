#pragma once

#include <utility>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerHandler.h"

namespace SmallGame {

// Reports a press on one icon of the skill bar, at once, so that the same touch can go on to aim.
class SmallGameSkillIcon : public platform::Component, public platform::PointerHandler {
public:
    void SetInfo(int index, platform::Delegate<int> handler) {
        m_index = index;
        m_handler = std::move(handler);
    }

    void OnPointerDown(const platform::PointerEvent&) override { m_handler(m_index); }

private:
    int m_index = 0;
    platform::Delegate<int> m_handler;
};

}  // namespace SmallGame
