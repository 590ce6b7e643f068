#pragma once

#include "platform/core/Delegate.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Label.h"

namespace Game {

// A button that ignores a click coming too soon after the last accepted one.
class XButton : public platform::Button {
public:
    static void Describe(platform::TypeBuilder<XButton>& type);

    // In seconds of real time.
    float ClickInterval = 0.3f;
    // The caption, for panels to write.
    platform::Ref<platform::Label> Text;
    platform::Delegate<> ClickEvent;

    void OnClick();

protected:
    void OnWake() override;

private:
    double _LastClickTime = 0;
};

}  // namespace Game
