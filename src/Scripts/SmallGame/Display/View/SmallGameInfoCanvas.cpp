/*
 * Keeps one icon entry per tower and lays the entries out over the 3D view. SetInfo has to come
 * first, as it supplies the manager, the projecting camera and the parent rectangle that the other
 * methods use. RebuildwerIcon creates the entries, and UpdateTowerIcon then rewrites their texts,
 * marks and places from the shared tower records. Tower events and OnLateUpdate only refresh
 * existing entries, so a new tower needs a rebuild.
 */
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"

#include <utility>

#include <fmt/format.h>

#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Sprite.h"
#include "platform/render/components/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"

using namespace platform;

namespace SmallGame {
namespace {

const char* IconName(int towerType) {
    switch (towerType) {
        case UnitID::TowerInfantry:
            return "BuIcon";
        case UnitID::TowerCavalry:
            return "QiIcon";
        case UnitID::TowerRanged:
            return "GongIcon";
        case UnitID::TowerSiege:
            return "CheIcon";
        default:
            return "";
    }
}

}  // namespace

std::string SmallGameInfoCanvas::GetTowerIcon(int towerType) {
    // TowerInfantry, for example, gives "Replace/Sprite/BuIcon.png".
    return fmt::format("Replace/Sprite/{}.png", IconName(towerType));
}

void SmallGameInfoCanvas::SetInfo(Ref<Camera> camera, Manager& manager) {
    m_mainCamera = std::move(camera);
    m_manager = manager;
    m_iconParent = NamedChild<UiRect>(Object(), "F_IconParent");
    manager.TowerInfoChangeEvent.Add({this, &SmallGameInfoCanvas::OnLevelChange});
    manager.LevelClearEvent.Add({this, &SmallGameInfoCanvas::ClearTowerIcon});
}

void SmallGameInfoCanvas::RefreshAll() {
    // The order matters: the rebuild only creates and places the entries, and the update fills in
    // their levels and marks.
    RebuildwerIcon();
    UpdateTowerIcon();
}

void SmallGameInfoCanvas::RebuildwerIcon() {
    ClearTowerIcon();
    for (const auto& tower : m_manager->GetTowers()) Place(m_iconInfos.emplace_back(MakeEntry(tower)));
}

SmallGameInfoCanvas::IconInfo SmallGameInfoCanvas::MakeEntry(const std::shared_ptr<UnitInfo>& tower) const {
    IconInfo entry;
    entry.tower = tower;
    // Kept as an object rather than a position, so that Place reads where it stands at each call.
    entry.topPos = NamedChild(*tower->transform(), "F_IconPos");
    entry.go = m_manager->InstantiateObject(Manager::PrefabPath("TowerIcon"), m_iconParent->Object());
    entry.levelTxt = NamedChild<Label>(*entry.go, "F_Level");

    // Loaded at once, since the marks are cloned from this image in the same frame. A kind without a sprite
    // keeps the template's plain mark.
    const Ref<Image> mark = NamedChild<Image>(*entry.go, "F_Icon");
    if (auto sprite = Manager::LoadAsset<Sprite>(GetTowerIcon(tower->info->unitID)))
        mark->Picture = std::move(sprite);
    entry.icons.Init(mark, nullptr, 0);
    return entry;
}

void SmallGameInfoCanvas::UpdateTowerIcon() {
    for (IconInfo& entry : m_iconInfos) {
        const int level = entry.tower->info->level;
        // A level equal to `MaxLevel` already reads "Max", as does one above it.
        entry.levelTxt->SetText(level < m_manager->MaxLevel ? NumberText::Write(level) : "Max");
        entry.icons.Refresh(Manager::GetIconCount(level),
                            [used = entry.tower->alreadyLineCount](int index, Image& mark) {
                                // The marks in use come first: with three marks and one road in
                                // use, index 0 turns grey and indices 1 and 2 get the default
                                // colour.
                                mark.Tint = index < used ? gragColor : Color{};
                            });
        Place(entry);
    }
}

void SmallGameInfoCanvas::OnLateUpdate() {
    // Until SetInfo has run there is no manager to ask.
    if (!m_manager) return;
    // The exchange stores the new size and hands back the old one, so a change is noticed in a
    // single frame. The eye below works the same way.
    const bool isResized = std::exchange(m_screenSize, Screen::Size()) != Screen::Size();
    // Without a 3D camera the eye counts as the origin, which is also where `m_eye` starts.
    const Vec3 eye = m_manager->Camera3D ? m_manager->Camera3D->Object().Position() : Vec3(0);
    const bool hasMoved = std::exchange(m_eye, eye) != eye;
    // The canvas takes its new size before the icons are placed on it.
    if (isResized) m_manager->Canvas->FitToScreen();
    if (isResized || hasMoved) UpdateTowerIcon();
}

void SmallGameInfoCanvas::Place(const IconInfo& entry) const {
    // The result is relative to the icon parent, under which the entry was created, hence the
    // local position.
    entry.go->SetLocalPosition({GetPos(entry.topPos->Position(), *m_iconParent), 0});
}

void SmallGameInfoCanvas::ClearTowerIcon() {
    // The list is emptied before the first object is destroyed, so `m_iconInfos` never holds an
    // entry that is being torn down here.
    for (const IconInfo& entry : std::exchange(m_iconInfos, {})) {
        if (entry.go) entry.go->Destroy();
    }
}

void SmallGameInfoCanvas::ShowIcon(bool isShow) {
    m_iconParent->Object().SetActive(isShow);
}

Vec2 SmallGameInfoCanvas::GetPos(Vec3 worldPos, const UiRect& rectangle) const {
    return m_manager->WorldToOverlayPos(worldPos, rectangle, *m_mainCamera);
}

}  // namespace SmallGame
