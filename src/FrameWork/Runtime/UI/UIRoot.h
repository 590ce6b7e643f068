#pragma once

#include "FrameWork/Runtime/SceneSingleton.h"
#include "FrameWork/Runtime/UI/UILayer.h"

namespace platform {
class CanvasScaler;
}

namespace Game {

// The top of the UI, with a parent object for each layer of panels. It survives scene loads, and has the
// UI scale by height while the screen is less than twice as high as it is wide.
class UIRoot : public SceneSingleton<UIRoot> {
public:
    static void Describe(platform::TypeBuilder<UIRoot>& type);

    platform::Ref<platform::SceneObject> LowLayer;
    platform::Ref<platform::SceneObject> NormalLayer;
    platform::Ref<platform::SceneObject> HighLayer;

    platform::Ref<platform::SceneObject> GetLayerParent(UILayer layer) const;

private:
    void OnWake() override;
    void OnUpdate() override { MatchScreen(); }

    void MatchScreen() const;

    platform::Ref<platform::CanvasScaler> m_scaler;
    float m_templateMatch = 0;
};

}  // namespace Game
