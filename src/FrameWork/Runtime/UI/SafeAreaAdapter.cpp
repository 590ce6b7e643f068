#include "FrameWork/Runtime/UI/SafeAreaAdapter.h"

#include "platform/render/Screen.h"
#include "platform/ui/UiRect.h"

namespace Game {

using namespace platform;

void SafeAreaAdapter::Adapt(const Ref<UiRect>& rect) {
    if (!rect) return;
    const float gap = Screen::Size().y - Screen::SafeArea().height;
    switch (Screen::Orientation()) {
        case ScreenOrientation::Portrait:
            return rect->SetOffsetMax(rect->OffsetMax() - Vec2(0, gap / 2));
        case ScreenOrientation::LandscapeLeft:
            return rect->SetOffsetMin(rect->OffsetMin() + Vec2(gap, 0));
        case ScreenOrientation::LandscapeRight:
            return rect->SetOffsetMax(rect->OffsetMax() - Vec2(gap, 0));
        case ScreenOrientation::PortraitUpsideDown:
            return;
    }
}

void SafeAreaAdapter::OnStart() {
    Adapt(GetComponent<UiRect>());
}

}  // namespace Game
