#include "FrameWork/Runtime/UI/BasePanel.h"

#include "FrameWork/Runtime/UI/UIManager.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "platform/ui/Canvas.h"

namespace Game {

using namespace platform;

namespace {

constexpr float kDepthPerOrder = -10;

}  // namespace

void BasePanel::Describe(TypeBuilder<BasePanel>& type) {
    type.Field("UILayer", &BasePanel::UILayer);
}

void BasePanel::OnInit() {
    _Fp = GetComponent<FUniversalPanel>();
}

void BasePanel::OnClose() {
    if (_HasSubEvent) EventManger::Instance().UnRegister(Object());
}

void BasePanel::CloseSelf() {
    UIManager::Instance().Close(*this);
}

void BasePanel::ChangeSort(int sortLayer) {
    SortLayer = sortLayer;
    const Ref<Canvas> canvas = GetComponent<Canvas>();
    if (!canvas) return;
    canvas->OverrideSorting = true;
    canvas->SortingOrder = SortLayer;
    Object().SetLocalPosition(kForward * (kDepthPerOrder * static_cast<float>(SortLayer)));
}

Ref<XButton> BasePanel::BindButton(std::string_view name, Delegate<> onClick) {
    Ref<XButton> button = GetFObject<XButton>(name);
    button->ClickEvent = std::move(onClick);
    return button;
}

}  // namespace Game
