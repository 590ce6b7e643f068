#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FrameWork/Runtime/UI/XGroup.h"
#include "platform/scene/Component.h"

namespace platform {
class Camera;
class Image;
class Label;
class UiRect;
}  // namespace platform

namespace SmallGame {

class Manager;
struct UnitInfo;

// The overlay that shows, above every tower, its level and one mark for each road it can feed, grey for
// those in use. It is brought up to date whenever a tower or the screen changes; it does not follow a moving
// camera.
class SmallGameInfoCanvas : public platform::Component {
public:
    static constexpr platform::Color gragColor = platform::Color::FromRgb(0xa6a6a6);

    // The sprite of a tower kind's marks. For a kind without one it names no sprite.
    static std::string GetTowerIcon(int towerType);

    void SetInfo(platform::Ref<platform::Camera> camera, Manager& manager);

    void RefreshAll();
    void RebuildwerIcon();
    void UpdateTowerIcon();
    void ClearTowerIcon();
    void ShowIcon(bool isShow);

    platform::Vec2 GetPos(platform::Vec3 worldPos, const platform::UiRect& rectangle) const;

private:
    struct IconInfo {
        std::shared_ptr<UnitInfo> tower;
        platform::Ref<platform::SceneObject> go;
        platform::Ref<platform::Label> levelTxt;
        platform::Ref<platform::SceneObject> topPos;
        ::Game::XGroup<platform::Image> icons;
    };

    void OnLateUpdate() override;
    void OnLevelChange() { UpdateTowerIcon(); }
    IconInfo MakeEntry(const std::shared_ptr<UnitInfo>& tower) const;
    void Place(const IconInfo& entry) const;

    platform::Ref<Manager> m_manager;
    platform::Ref<platform::Camera> m_mainCamera;
    platform::Ref<platform::UiRect> m_iconParent;
    std::vector<IconInfo> m_iconInfos;
    platform::Vec2 m_screenSize;
    // Where the battle's camera stood when the marks were last placed: a screen may frame the field anew.
    platform::Vec3 m_eye{0};
};

}  // namespace SmallGame
