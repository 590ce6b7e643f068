#include "levels/Stage.h"

#include <cstdlib>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Config/Gen/SerializationError.h"
#include "Scripts/GameTypes.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "platform/Platform.h"
#include "platform/core/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/render/assets/Mesh.h"
#include "platform/render/components/MeshRenderer.h"
#include "platform/scene/Frame.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Label.h"

namespace levels {

using namespace platform;
using SmallGame::NamedChild;

namespace {

// Half the size of the overlay's widest text, "Max", in font sizes.
constexpr Vec2 kHalfLevelText{1.15f, 0.5f};

class Bounds {
public:
    void Add(Vec2 point) {
        m_min = glm::min(m_min, point);
        m_max = glm::max(m_max, point);
    }
    Rect Area() const { return Rect::FromCorners(m_min, m_max); }

private:
    Vec2 m_min{std::numeric_limits<float>::max()};
    Vec2 m_max{std::numeric_limits<float>::lowest()};
};

// The solid parts of the model; its shadow hides nothing.
Rect BodyArea(const SmallGame::Manager& manager, const SceneObject& tower) {
    Bounds bounds;
    for (const auto& renderer : tower.GetComponentsInChildren<MeshRenderer>()) {
        for (const MeshVertex& vertex : renderer->SharedMesh->Vertices()) {
            const Vec3 point = renderer->Object().ToWorld(vertex.Position);
            if (vertex.Tint.A == 255) bounds.Add(manager.WorldToScreenPos(point));
        }
    }
    return bounds.Area();
}

Rect OverlayArea(const SceneObject& entry) {
    Bounds bounds;
    for (const auto& graphic : entry.GetComponentsInChildren<Graphic>()) {
        const Ref<UiRect> rect = graphic->GetComponent<UiRect>();
        const Ref<Label> label = graphic.As<Label>();
        const Vec2 half = label ? kHalfLevelText * label->FontSize : rect->Size() / 2.0f;
        bounds.Add(rect->LocalToScreen(rect->LocalRect().Center() - half));
        bounds.Add(rect->LocalToScreen(rect->LocalRect().Center() + half));
    }
    return bounds.Area();
}

}  // namespace

Stage::Stage() {
    Config::Init();
    m_game = std::make_unique<SmallGame::GameData>(0);
    Manager().CreateScene({}, "", "");
    const Ref<SceneObject> root = Game::ResLoader::Create("UIRoot", nullptr);
    m_hud = Game::ResLoader::Create("UIPanel/GamePanel", root->FindDescendant("Low"));
}

void Stage::Show(const Layout& layout) {
    Manager().CreateLevel(layout.ToLevelData());
    Manager().RebuildTowerLevelIcon();
    Frame::Step(0);
}

void Stage::SetTitle(std::string title) const {
    NamedChild<Label>(*m_hud, "F_Level")->SetText(std::move(title));
}

Survey Stage::Measure(const Layout& layout) {
    SmallGame::Manager& manager = Manager();
    manager.CreateLevel(layout.ToLevelData());
    auto towers = manager.GetTowers();
    std::ranges::sort(towers, {}, [](const auto& tower) { return tower->info->ID; });

    Survey survey;
    for (const auto& from : towers) {
        survey.Towers.push_back(*from->info);
        survey.Centers.push_back(SmallGame::Manager::GetTowerCenterPos(*from));
        auto& seen = survey.Sees.emplace_back();
        for (const auto& to : towers) seen.push_back(manager.IsOriginCanLink(*from->info, *to->info));
    }
    return survey;
}

std::vector<Silhouette> Stage::Silhouettes(Layout layout, Vec2Int screenSize) {
    SmallGame::Manager& manager = Manager();
    for (Unit& tower : layout.Towers) tower.level = manager.MaxLevel;
    Screen::SetSize(screenSize.x, screenSize.y);
    Show(layout);

    // The overlay has an entry for each tower, in the same order.
    const auto& overlay = manager.World().UniqueData<SmallGame::Helper>().infoCanvas;
    const Ref<SceneObject> entries = NamedChild(overlay->Object(), "F_IconParent");
    std::vector<Silhouette> silhouettes;
    for (const auto& tower : manager.GetTowers()) {
        const SceneObject& entry = entries->Child(static_cast<int>(silhouettes.size()));
        const Vec3 foot = manager.WorldToScreenPos(tower->transform()->Position());
        silhouettes.push_back(
            {CellOf(*tower->info), BodyArea(manager, *tower->transform()), OverlayArea(entry), foot.y});
    }
    return silhouettes;
}

std::vector<Rect> Stage::HudAreas() const {
    std::vector<Rect> areas{NamedChild<UiRect>(*m_hud, "F_Skill")->ScreenRect()};
    for (const auto& graphic : m_hud->GetComponentsInChildren<Graphic>()) {
        areas.push_back(graphic->GetComponent<UiRect>()->ScreenRect());
    }
    return areas;
}

int RunTool(int argc, char** argv, int (*program)(const std::vector<std::string>& arguments)) {
    try {
        const Runtime runtime;
        RegisterPlatform();
        Game::RegisterGameTypes();
        return program({argv + 1, argv + argc});
    } catch (const cfg::SerializationError& error) {
        fmt::print(stderr, "malformed {}\n", error.Where());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    return EXIT_FAILURE;
}

}  // namespace levels
