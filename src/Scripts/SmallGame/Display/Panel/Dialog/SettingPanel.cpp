/*
 * Sets three switches from the saved flags when the panel is initialised, and writes a flag back
 * whenever its switch changes. The value is negated in both directions: a music switch that is
 * turned on stores false as the mute flag.
 */
#include "Scripts/SmallGame/Display/Panel/Dialog/SettingPanel.h"

#include <utility>

#include "FrameWork/Runtime/UI/Widgets.h"
#include "Scripts/Data/Data.h"

namespace Game {

using namespace platform;

void SettingPanel::OnInit() {
    BasePanel::OnInit();
    BindButton("F_CloseBtn", {this, &SettingPanel::OnClickCloseBtn});
    _MusicTog = BindToggle("F_MusicTog", !Data::BMusicMute(), {this, &SettingPanel::OnMusicChange});
    _SoundTog = BindToggle("F_SoundTog", !Data::BSoundMute(), {this, &SettingPanel::OnSoundChange});
    _ShakeTog = BindToggle("F_ShakeTog", !Data::BShake(), {this, &SettingPanel::OnShakeChange});
}

void SettingPanel::OnMusicChange(bool b) {
    Data::SetBMusicMute(!b);
}

void SettingPanel::OnSoundChange(bool b) {
    Data::SetBSoundMute(!b);
}

// Unlike its name suggests, `BShake` follows the mute flags: true stands for vibration switched
// off.
void SettingPanel::OnShakeChange(bool b) {
    Data::SetBShake(!b);
}

// The state comes before the listener, so that opening the panel changes no setting.
Ref<XToggle> SettingPanel::BindToggle(std::string_view name, bool isOn, Delegate<bool> onChange) {
    Ref<XToggle> toggle = GetFObject<XToggle>(name);
    toggle->SetIsOn(isOn);
    toggle->ValueChanged.Add(std::move(onChange));
    return toggle;
}

}  // namespace Game
