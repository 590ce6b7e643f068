/*
 * Runs a real battle inside a test and offers the steps to drive it. The constructor builds the
 * scene and its entities and adds a component that advances the server and then the manager in
 * every frame while a battle is playing. Start loads a level into both, after which orders and
 * pointer input take effect only as frames are stepped, so the helpers that give them also step.
 */
#include "Scripts/SmallGame/Display/BattleTest.h"

#include <algorithm>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/GameTypes.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "platform/audio/NullAudioDriver.h"
#include "platform/input/Input.h"
#include "platform/render/components/MeshRenderer.h"

using namespace platform;

namespace SmallGame {
namespace {

// Shares its list with the fixture, because Install takes ownership of the driver and the fixture
// could not read a list held by the driver alone.
class NotingDriver : public NullAudioDriver {
public:
    explicit NotingDriver(std::shared_ptr<Texts> played) : m_played(std::move(played)) {}

    std::unique_ptr<Voice> Play(const std::shared_ptr<AudioClip>& clip, const Playback& playback) override {
        m_played->push_back(clip->Name());
        return NullAudioDriver::Play(clip, playback);
    }

private:
    std::shared_ptr<Texts> m_played;
};

class EveryFrame : public Component {
public:
    std::function<void()> Action;

private:
    // Action must be set before the first frame, since calling an empty std::function throws.
    void OnUpdate() override { Action(); }
};

}  // namespace

DisplayTest::DisplayTest() {
    Game::RegisterGameTypes();
    AudioDriver::Install(std::make_unique<NotingDriver>(m_sounds));
}

Texts DisplayTest::TakeSounds() {
    // A clip takes a frame to load.
    Step(2);
    // Empties the shared list in place, so the driver goes on writing to the same one.
    return std::exchange(*m_sounds, {});
}

Vec2 DisplayTest::ScreenOfTower(Manager& manager, int id) {
    return manager.WorldToScreenPos(manager.GetTowerCenterPos(std::to_string(id)) + kUp * 0.1f);
}

Vec2 DisplayTest::ScreenOfGround(const Manager& manager, Vec2 cell) {
    // A cell is a quarter of a world unit wide, and the grid's y runs along the world's z: cell
    // (4, 8) lies at (1, 0, 2).
    return manager.WorldToScreenPos(Vec3(cell.x, 0, cell.y) * 0.25f);
}

Texts DisplayTest::RoadsOf(Manager& manager) {
    Texts roads;
    for (const auto& line : manager.World().GetAllEntity<LineInfo>()) {
        if (line->info.type != LineType::Tower) continue;
        roads.push_back(fmt::format("{}>{}", line->info.startTower->ID, line->info.endTower->ID));
    }
    // Sorted as text, so "10>2" comes before "2>1".
    std::ranges::sort(roads);
    return roads;
}

BattleTest::BattleTest() {
    manager.CreateScene({}, "", "");
    manager.World().CreateEntity(finger);
    manager.World().CreateEntity(std::make_shared<AiData>());
    manager.GameOverEvent.Add([this](bool isWin) { outcomes.push_back(isWin); });
    SceneObject::Create("Stepper")->AddComponent<EveryFrame>()->Action = [this] {
        if (!manager.IsPlaying) return;
        // The server goes first, so that the manager's update follows the simulation's step of the
        // same frame.
        server.Update();
        manager.Update();
    };
}

std::shared_ptr<LevelData> BattleTest::LevelOf(const std::vector<Unit>& units) {
    auto level = std::make_shared<LevelData>();
    for (const Unit& unit : units) {
        // The reference stays good while the vector grows, because each unit lives in its own
        // allocation.
        UnitData& data = *level->units.emplace_back(std::make_shared<UnitData>(unit.Kind));
        data.cell = {unit.X, unit.Y, 0};
        data.campID = static_cast<int>(unit.Camp);
        data.level = unit.Level;
    }
    return level;
}

void BattleTest::Start(const std::shared_ptr<LevelData>& level) {
    // The tables are loaded only while the server has no feature; a later Start in the same test
    // can skip this.
    if (!server.Feature()) {
        Config::Init();
        Game::Data::Init();
    }
    server.Clear();
    manager.CreateLevel(level);
    IntentExtension::Novice(Contexs::Server().Intent()).Level = 1;
    server.Init();
    manager.RebuildTowerLevelIcon();
    Step();
}

UnitInfo& BattleTest::Tower(int id) const {
    // Throws for an id that the level does not have.
    return *manager.World().UniqueData<LocationData>().towerIds.at(std::to_string(id));
}

SceneObject& BattleTest::ChildOf(int towerId, const std::string& name) const {
    return *NamedChild(*Tower(towerId).transform(), name);
}

Material BattleTest::LookOf(int towerId) const {
    return *ChildOf(towerId, "F_Base").GetComponentInChildren<MeshRenderer>()->SharedMaterial();
}

LineInfo& BattleTest::Road(int start, int end) const {
    // Links are kept by direction: the road from 1 to 2 is not found as 2 to 1, and a missing one
    // throws.
    return *manager.World()
                .UniqueData<AlreadyLinkData>()
                .links.at(Tower(start).info.get())
                .at(Tower(end).info.get());
}

void BattleTest::Link(int start, int end) {
    InputOrder::Link(std::to_string(start), std::to_string(end));
    Settle();
}

void BattleTest::Break(int start, int end) {
    InputOrder::Break(std::to_string(start), std::to_string(end));
    Settle();
}

void BattleTest::Press(Vec2 screen) {
    Input::PressPointer(screen);
    Step();
}

// The first frame may only turn the press into a drag.
void BattleTest::MoveTo(Vec2 screen) {
    Input::MovePointer(screen);
    Step(2);
}

void BattleTest::Release() {
    // Lets go where the pointer already is, so a drag ends at the last MoveTo.
    Input::ReleasePointer(Input::PointerPosition());
    Step();
}

}  // namespace SmallGame
