#include "FrameWork/Runtime/UI/XButton.h"

#include "platform/core/Time.h"

namespace Game {

using namespace platform;

void XButton::Describe(TypeBuilder<XButton>& type) {
    type.Base<Button>().Field("ClickInterval", &XButton::ClickInterval).Field("Text", &XButton::Text);
}

void XButton::OnClick() {
    if (!ClickEvent || Time::Real() < _LastClickTime + ClickInterval) return;
    _LastClickTime = Time::Real();
    ClickEvent();
}

void XButton::OnWake() {
    Button::OnWake();
    Clicked.Add({this, &XButton::OnClick});
}

}  // namespace Game
