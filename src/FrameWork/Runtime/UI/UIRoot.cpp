#include "FrameWork/Runtime/UI/UIRoot.h"

#include "platform/render/Screen.h"
#include "platform/ui/CanvasScaler.h"

namespace Game {

using namespace platform;

void UIRoot::Describe(TypeBuilder<UIRoot>& type) {
    type.Field("LowLayer", &UIRoot::LowLayer)
        .Field("NormalLayer", &UIRoot::NormalLayer)
        .Field("HighLayer", &UIRoot::HighLayer);
}

Ref<SceneObject> UIRoot::GetLayerParent(UILayer layer) const {
    if (layer == UILayer::Low) return LowLayer;
    return layer == UILayer::High ? HighLayer : NormalLayer;
}

void UIRoot::OnWake() {
    m_scaler = Object().GetComponentInChildren<CanvasScaler>();
    if (m_scaler) m_templateMatch = m_scaler->Match;
    MatchScreen();
    Object().KeepAcrossScenes();
}

void UIRoot::MatchScreen() const {
    if (m_scaler) m_scaler->Match = Screen::Height() < 2 * Screen::Width() ? 1 : m_templateMatch;
}

}  // namespace Game
