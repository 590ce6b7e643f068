#pragma once

#include <string_view>

#include "FrameWork/Runtime/UI/BasePanel.h"

namespace Game {

class XToggle;

// The switches for music, sound and vibration. A switch is on when the feature is; the saved flags say the
// opposite.
class SettingPanel : public BasePanel {
public:
    void OnInit() override;

private:
    void OnMusicChange(bool b);
    void OnSoundChange(bool b);
    void OnShakeChange(bool b);
    void OnClickCloseBtn() { CloseSelf(); }

    platform::Ref<XToggle> BindToggle(std::string_view name, bool isOn, platform::Delegate<bool> onChange);

    platform::Ref<XToggle> _MusicTog;
    platform::Ref<XToggle> _SoundTog;
    platform::Ref<XToggle> _ShakeTog;
};

}  // namespace Game
