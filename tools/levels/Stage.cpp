/*
 * Sets up the game's own battle scene and HUD to find out which towers can link and where things
 * appear on a screen. The constructor builds the scene once; after that each `Measure` or `Look`
 * loads its layout in place of the last. `Measure` needs only the loaded units, while `Look` also
 * sets the screen size, rebuilds the overlay and steps a frame before it projects anything.
 * `HudAreas` reads the HUD as it stands at that moment, and `RunTool` provides the runtime that
 * has to exist around all of this.
 */
#include "levels/Stage.h"

#include <algorithm>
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
#include "platform/render/components/SpriteRenderer.h"
#include "platform/scene/Frame.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Label.h"

namespace levels {

using namespace platform;
using SmallGame::NamedChild;

namespace {

// Half the size of the overlay's widest text, "Max", in font sizes.
constexpr Vec2 kHalfLevelText{1.15f, 0.5f};

// Starts inside out, so the first point sets both corners. `Area` means something only after at
// least one `Add`.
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

// The corners of the solid parts of a model in the world; its shadow hides nothing.
std::vector<Vec3> SolidCorners(const SceneObject& model) {
    std::vector<Vec3> corners;
    for (const auto& renderer : model.GetComponentsInChildren<MeshRenderer>()) {
        for (const MeshVertex& vertex : renderer->SharedMesh->Vertices()) {
            // Only fully opaque vertices count; an alpha of 254 is already left out. Each
            // renderer's own object does the conversion, since the parts of a model may be placed
            // differently.
            if (vertex.Tint.A == 255) corners.push_back(renderer->Object().ToWorld(vertex.Position));
        }
    }
    return corners;
}

std::vector<Vec2> OnScreen(const SmallGame::Manager& manager, const std::vector<Vec3>& corners) {
    std::vector<Vec2> points;
    for (const Vec3& corner : corners) points.emplace_back(manager.WorldToScreenPos(corner));
    return points;
}

Rect AreaAround(const std::vector<Vec2>& points) {
    Bounds bounds;
    for (Vec2 point : points) bounds.Add(point);
    return bounds.Area();
}

float RoadWidth(SmallGame::Manager& manager) {
    // The width can be read only from a live road, so one is made for the purpose and handed back
    // at once.
    const Ref<SceneObject> road = manager.InstantiateObject(SmallGame::UnitID::Line, nullptr, 0);
    const float width = NamedChild<SpriteRenderer>(*road, "F_Bg")->Size.x;
    manager.DestroyGO(road, SmallGame::UnitID::Line);
    return width;
}

Rect OverlayArea(const SceneObject& entry) {
    Bounds bounds;
    for (const auto& graphic : entry.GetComponentsInChildren<Graphic>()) {
        const Ref<UiRect> rect = graphic->GetComponent<UiRect>();
        const Ref<Label> label = graphic.As<Label>();
        // A label is measured by its widest text instead of its rectangle, so the result holds for
        // every level shown. Font size 20 gives half a size of (23, 10).
        const Vec2 half = label ? kHalfLevelText * label->FontSize : rect->Size() / 2.0f;
        // Two opposite corners are enough as long as the overlay is not rotated on screen.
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
    // Read once and kept, since `Road` needs it for every pair of towers.
    m_roadWidth = RoadWidth(Manager());
}

void Stage::Show(const Layout& layout) {
    Manager().CreateLevel(layout.ToLevelData());
    Manager().RebuildTowerLevelIcon();
    // A frame of no length: the overlay and canvas catch up with the new level while no battle
    // time passes.
    Frame::Step(0);
}

void Stage::SetTitle(std::string title) const {
    NamedChild<Label>(*m_hud, "F_Level")->SetText(std::move(title));
}

Survey Stage::Measure(const Layout& layout) {
    SmallGame::Manager& manager = Manager();
    manager.CreateLevel(layout.ToLevelData());
    auto towers = manager.GetTowers();
    // Rows and columns of `Sees` follow the tower IDs, on which `GuidedRoadFaults` relies when it
    // turns an ID into an index.
    std::ranges::sort(towers, {}, [](const auto& tower) { return tower->info->ID; });

    Survey survey;
    for (const auto& from : towers) {
        survey.Towers.push_back(*from->info);
        survey.Centers.push_back(SmallGame::Manager::GetTowerCenterPos(*from));
        auto& seen = survey.Sees.emplace_back();
        // Asked in both directions separately, so `Sees[a][b]` and `Sees[b][a]` may differ, which
        // `CheckSight` looks for.
        for (const auto& to : towers) seen.push_back(manager.IsOriginCanLink(*from->info, *to->info));
    }
    return survey;
}

Picture Stage::Look(Layout layout, Vec2Int screenSize, Heights heights) {
    SmallGame::Manager& manager = Manager();
    if (heights == Heights::Full) {
        // `layout` is a copy, so the caller's levels stay as they were.
        for (Unit& tower : layout.Towers) tower.level = manager.MaxLevel;
    }
    // Comes before `Show`, whose frame then lays out the canvas for this size.
    Screen::SetSize(screenSize.x, screenSize.y);
    Show(layout);

    // The overlay has an entry for each tower, in the same order.
    const auto& overlay = manager.World().UniqueData<SmallGame::Helper>().infoCanvas;
    const Ref<SceneObject> entries = NamedChild(overlay->Object(), "F_IconParent");
    // Left unsorted, unlike in `Measure`, because overlay entries are matched by position. Indices
    // in a `Picture` are therefore not those of a `Survey`.
    const auto towers = manager.GetTowers();
    Picture picture;
    for (const auto& tower : towers) {
        // The number of silhouettes so far is the index of the current tower.
        const SceneObject& entry = entries->Child(static_cast<int>(picture.Towers.size()));
        const Vec3 foot = manager.WorldToScreenPos(tower->transform()->Position());
        const std::vector<Vec2> body = OnScreen(manager, SolidCorners(*tower->transform()));
        picture.Towers.push_back(
            {CellOf(*tower->info), AreaAround(body), ConvexHull(body), OverlayArea(entry), foot.y});
    }
    for (int from = 0; from < std::ssize(towers); ++from) {
        for (int to = from + 1; to < std::ssize(towers); ++to) {
            // Each pair is visited once, and sight in either direction is enough for a road.
            if (!manager.IsOriginCanLink(*towers[from]->info, *towers[to]->info) &&
                !manager.IsOriginCanLink(*towers[to]->info, *towers[from]->info)) {
                continue;
            }
            picture.Roads.push_back(Road(from, to, SmallGame::Manager::GetTowerCenterPos(*towers[from]),
                                         SmallGame::Manager::GetTowerCenterPos(*towers[to])));
        }
    }
    return picture;
}

// A road lies on the ground between the two centres, as wide as its sprite.
RoadArea Stage::Road(int from, int to, Vec3 start, Vec3 end) const {
    const Vec3 along = Normalized(Vec3(end.x - start.x, 0, end.z - start.z));
    // A quarter turn of `along` on the ground, half a width long. For a road along z of width 1,
    // `along` is (0, 0, 1) and `side` is (-0.5, 0, 0).
    const Vec3 side = Vec3(-along.z, 0, along.x) * (m_roadWidth / 2);
    // The hull brings the four corners into order around the edge, which the overlap test needs.
    return {from, to, ConvexHull(OnScreen(Manager(), {start + side, start - side, end + side, end - side}))};
}

std::vector<Rect> Stage::HudAreas() const {
    // Taken by its own rectangle, so the whole of it counts as HUD and not just the graphics
    // inside.
    std::vector<Rect> areas{NamedChild<UiRect>(*m_hud, "F_Skill")->ScreenRect()};
    for (const auto& graphic : m_hud->GetComponentsInChildren<Graphic>()) {
        areas.push_back(graphic->GetComponent<UiRect>()->ScreenRect());
    }
    return areas;
}

int RunTool(int argc, char** argv, int (*program)(const std::vector<std::string>& arguments)) {
    try {
        // Lives inside the `try`, so it outlasts the program's run but is gone before a handler
        // prints.
        const Runtime runtime;
        RegisterPlatform();
        Game::RegisterGameTypes();
        // Skips `argv[0]`, the name of the program.
        return program({argv + 1, argv + argc});
    } catch (const cfg::SerializationError& error) {
        fmt::print(stderr, "malformed {}\n", error.Where());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
    }
    // Reached only after a caught exception; otherwise the program's own result has been returned.
    return EXIT_FAILURE;
}

}  // namespace levels
