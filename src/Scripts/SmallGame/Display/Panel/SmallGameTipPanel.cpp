/*
 * Holds the battle still while the instructions are up: `OnInit` pauses the client and `OnClear`
 * lets it go on. `SetInfo` needs the button that `OnInit` binds, so it comes after.
 */
#include "Scripts/SmallGame/Display/Panel/SmallGameTipPanel.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "Scripts/Client.h"
#include "platform/ui/CanvasGroup.h"

namespace Game {

using namespace platform;

void SmallGameTipPanel::Describe(TypeBuilder<SmallGameTipPanel>& type) {
    type.Base<BasePanel>().Field("m_LevelInfo", &SmallGameTipPanel::m_LevelInfo);
}

void SmallGameTipPanel::OnInit() {
    BasePanel::OnInit();
    Client::Instance()->SetPause(true);
    m_Title = GetFObject<XText>("F_Title");
    m_Desc = GetFObject<XText>("F_Tip");
    m_okBtn = BindButton("F_Ok", {this, &SmallGameTipPanel::OnClickBtn});
}

void SmallGameTipPanel::OnClear() {
    BasePanel::OnClear();
    // Asking for the instance would make a client, so one that is already gone is not brought back
    // just to be unpaused.
    if (Client::Exists()) Client::Instance()->SetPause(false);
}

void SmallGameTipPanel::SetInfo(int level) {
    m_Level = level;
    // With a single step, the size 1 equals index 0 plus 1, so the button offers to close. The
    // list must not be empty, since `at` throws below.
    const bool isLastStep = std::ssize(m_LevelInfo) == m_CurrentGuideIndex + 1;
    m_okBtn->Text->SetText(isLastStep ? "关闭" : "下一步");
    ShowStep(m_LevelInfo.at(m_CurrentGuideIndex));
}

void SmallGameTipPanel::ShowStep(int index) {
    GetFObject(fmt::format("F_Step{}", index))->SetActive(true);
}

Routine SmallGameTipPanel::DelayShow() {
    co_await WaitSeconds(0.5f);
    GetComponent<CanvasGroup>()->SetAlpha(1);
}

}  // namespace Game
