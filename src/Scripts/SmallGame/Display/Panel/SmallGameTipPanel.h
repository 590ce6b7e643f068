#pragma once

#include <vector>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "platform/core/routines/Task.h"

namespace Game {

class XText;

// The instructions for the first battle, which stands still for as long as this panel exists.
class SmallGameTipPanel : public BasePanel {
public:
    static void Describe(platform::TypeBuilder<SmallGameTipPanel>& type);

    // The numbers of the guide's steps.
    std::vector<int> m_LevelInfo;

    void OnInit() override;
    void OnClear() override;

    // Shows the current step of the guide.
    void SetInfo(int level);
    // Shows the child "F_Step<index>".
    void ShowStep(int index);
    // Makes a panel whose canvas group is transparent appear after half a second.
    platform::Routine DelayShow();

private:
    void OnClickBtn() { CloseSelf(); }

    platform::Ref<XButton> m_okBtn;
    platform::Ref<XText> m_Title;
    platform::Ref<XText> m_Desc;
    int m_Level = 0;
    int m_CurrentGuideIndex = 0;
};

}  // namespace Game
