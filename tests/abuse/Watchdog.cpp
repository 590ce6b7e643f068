/*
 * Looks at the live game once per call to Check and throws std::runtime_error at the first state
 * that breaks a rule. The open panels are gathered first, and that one set feeds the flow check,
 * the choice of checks, the error text and the notes, so all of them judge the same frame. The
 * display is compared with the simulation while a battle runs unpaused; the costly scene-wide
 * checks come at a slower pace. Sights are noted last, so a frame that fails notes nothing.
 */
#include "abuse/Watchdog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include <fmt/ranges.h>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/UIRoot.h"
#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scene.h"
#include "platform/ui/widgets/Button.h"
#include "support/UiDriver.h"
#include "support/game/GameTest.h"

namespace support {

using namespace platform;
using namespace SmallGame;
using Game::Client;

namespace {

// The checks that walk the whole scene are made once in so many frames.
constexpr int kThoroughPeriod = 50;
// The name of a scene root, not of a panel; OpenPanels adds it to the set so that the rules can
// treat a video like one.
constexpr const char* kVideo = "LocalVideo";

// Takes a string_view and builds the std::string on failure alone, since these checks run on every
// frame.
void Require(bool condition, std::string_view fault) {
    if (!condition) throw std::runtime_error(std::string(fault));
}

// Every entity of one record type in the world of the battle's display, not of the simulation,
// which CheckField reaches through Contexs::Server().
template <class Record>
auto All() {
    return GameTest::Battle().World().GetAllEntity<Record>();
}

bool IsRunning() {
    return !Client::Instance()->IsOver && !Client::Instance()->IsPuase;
}

}  // namespace

// Catching std::exception also takes the out_of_range of the at() calls in CheckGestures, so a bad
// game speed or a missing finger record is reported with the same frame, level and panels as a
// broken rule.
void Watchdog::Check() {
    const Panels panels = OpenPanels();
    try {
        CheckFlow(panels);
        CheckGestures();
        // Must be asked after CheckFlow, which has by then proved that IsOver and IsPuase agree
        // with the panels.
        if (IsRunning()) {
            CheckField();
            CheckSelection();
        }
        // The count rises once the checks above have passed. In the 50th call a flow fault
        // therefore reports frame 49, while a picture fault reports frame 50.
        if (++m_frames % kThoroughPeriod == 0) {
            // A video may cover the screen without offering a button, so the search for one is
            // left out while it plays.
            if (!panels.contains(kVideo)) CheckWayOn();
            CheckPicture();
        }
    } catch (const std::exception& fault) {
        throw std::runtime_error(fmt::format("Frame {}, level {}, with {}: {}", m_frames,
                                             Game::Data::UserData().Level, panels, fault.what()));
    }
    NoteSights(panels);
}

// A multiset keeps a name once for each open copy, which is what lets CheckFlow see a panel that
// was opened twice.
Watchdog::Panels Watchdog::OpenPanels() {
    Panels panels;
    for (const auto layer : {Game::UILayer::Low, Game::UILayer::Normal, Game::UILayer::High}) {
        for (const Ref<SceneObject>& panel : Game::UIRoot::Instance()->GetLayerParent(layer)->Children())
            panels.insert(panel->GetComponent<Game::BasePanel>()->Type().Name);
    }
    // The video hangs directly under the scene and not under a layer of UIRoot, so it is looked up
    // by name among the roots.
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        if (root->Name() == kVideo) panels.insert(kVideo);
    }
    return panels;
}

void Watchdog::CheckFlow(const Panels& panels) {
    const Client& client = *Client::Instance();
    const bool isInMenu = panels.contains("MainPanel");
    const bool hasResult = panels.contains("ResultPanel");
    // The multiset is sorted, so two copies of a name are neighbours and one pass finds them.
    Require(std::ranges::adjacent_find(panels) == panels.end(), "a panel is open twice");
    Require(isInMenu != panels.contains("GamePanel"), "not exactly one of the menu and the HUD is open");
    Require(!(isInMenu && hasResult), "a result lies over the menu");
    Require(client.IsOver == (isInMenu || hasResult), "the panels disagree about whether a battle is on");
    // Exactly one of the two must hold. Without a result IsPlaying has to be true, and that
    // includes the time in the menu.
    Require(hasResult != GameTest::Battle().IsPlaying, "the result and the battle's end do not go together");
    // The rules below concern a battle under way; menu and result screen end here, so a video is
    // allowed over them.
    if (client.IsOver) return;
    Require(client.IsPuase == panels.contains("SmallGameTipPanel"), "the pause does not follow the tip");
    Require(!panels.contains(kVideo), "the battle goes on behind a video");
}

void Watchdog::CheckGestures() {
    const std::size_t aims = All<SkillData>().size();
    // Speeds run from 1 to 3 and index the array from 0, so speed 2 gives 1.5. Any other speed
    // makes at() throw.
    const float chosenScale = std::array{1.0f, 1.5f, 2.0f}.at(Client::Instance()->GameSpeed - 1);
    Require(aims <= 1, "two skills are aimed at once");
    // Aiming a skill overrides the chosen speed with 0.6, whatever that speed is. The comparison
    // is exact, so the game must set these very values.
    Require(Time::Scale() == (aims > 0 ? 0.6f : chosenScale), "the time scale is wrong");
    // While the pointer is down an aim or a drag is legitimate; what follows holds once it is
    // released.
    if (Input::PointerHeld()) return;
    Require(aims == 0, "an aim outlasts its touch");
    if (!IsRunning()) return;
    Require(!All<FingerData>().at(0)->isOnDrag, "a drag outlasts its touch");
}

// The screen shows the towers and roads that the simulation has.
void Watchdog::CheckField() {
    // Both sides become multisets of (start id, end id). Roads have a direction, so a-b and b-a
    // are two entries, and a road drawn twice does not pass for one drawn once.
    Manager& battle = GameTest::Battle();
    std::multiset<std::pair<std::string, std::string>> shown;
    for (const auto& line : All<LineInfo>()) {
        if (line->info.type == LineType::Tower)
            shown.emplace(TowerIdOf(*line->info.startTower), TowerIdOf(*line->info.endTower));
    }
    decltype(shown) laid;
    for (const auto& [id, tower] : battle.World().UniqueData<LocationData>().towerIds) {
        const GameEntity* simulated = ContexExtension::GetCurUIDEntity(Contexs::Server().Game(), id);
        // Must come before the lines below, which read through the pointer.
        Require(simulated != nullptr, "a tower is not simulated");
        Require(simulated->FlagCom()->FlagType == tower->info->campID, "a tower shows the wrong camp");
        Require(simulated->LevelCom()->Level == tower->info->level, "a tower shows the wrong level");
        Require(tower->alreadyLineCount == TowerUtils::GetRoadCount(*simulated),
                "a tower miscounts its roads");
        for (const std::string& target : *simulated->LinkRoadsCom()->CurRoads) laid.emplace(id, target);
    }
    Require(shown == laid, "the roads shown are not the roads laid");
}

// The player is never given a hold on what is the enemy's.
void Watchdog::CheckSelection() {
    const auto& selected = GameTest::Battle().World().UniqueData<FingerClickData>().clickTower;
    // No selection is a null pointer, and passes without a look at the camp.
    Require(!selected || Manager::IsSelf(selected->info->campID), "a tower of another camp is selected");
    for (const auto& mark : All<DelectLineData>()) {
        // A mark belongs to a road that starts at the selected tower, so with nothing selected any
        // mark at all is a fault.
        Require(selected && mark->line->info.startTower == selected->info,
                "a cut mark outlasts the selection");
        Require(static_cast<bool>(mark->line->transform()), "a cut mark outlasts its road");
    }
}

// Some button is always on offer, whatever the shape of the window.
void Watchdog::CheckWayOn() {
    const auto isOffered = [](const Ref<Button>& button) {
        return button->Interactable && IsReachable(button->Object());
    };
    Require(std::ranges::any_of(Scene::FindAll<Button>(), isOffered), "no button is within reach");
}

void Watchdog::CheckPicture() {
    // One call tests both coordinates: a NaN or an infinity in either spoils the sum, and opposite
    // infinities add up to NaN.
    const auto isFinite = [](const auto& vertex) {
        return std::isfinite(vertex.Position.x + vertex.Position.y);
    };
    for (const RenderPass& pass : Rendering::DrawFrame().Passes) {
        Require(std::ranges::all_of(pass.Sprites.Vertices, isFinite), "a sprite is drawn nowhere");
        Require(std::ranges::all_of(pass.Canvases.Vertices, isFinite), "a widget is drawn nowhere");
    }
}

void Watchdog::NoteSights(const Panels& panels) {
    // Erasing a name that is not in the set does nothing, so repeated sights and names outside the
    // list, such as the video's, need no test.
    const auto note = [this](const std::string& sight, bool isSeen = true) {
        if (isSeen) m_unseen.erase(sight);
    };
    const auto isOwnRoad = [](const auto& line) {
        return line->info.type == LineType::Tower && Manager::IsSelf(line->info.startTower->campID);
    };
    for (const std::string& panel : panels) note(panel);
    for (const auto& effect : All<SkillEffectData>())
        note(fmt::format("skill {}", static_cast<int>(effect->skillID)));
    // With the result open, a SuccessCount above zero reads as a win, so a loss can be noted only
    // while that count is zero.
    if (panels.contains("ResultPanel")) note(Game::Data::UserData().SuccessCount > 0 ? "win" : "loss");
    note("road", std::ranges::any_of(All<LineInfo>(), isOwnRoad));
    note("swipe", !All<FingerTrailInfo>().empty());
    note("cut mark", !All<DelectLineData>().empty());
    note("top speed", Client::Instance()->GameSpeed == 3);
    note("video reward", Game::Data::UserData().AllAdCount > 0);
}

}  // namespace support
