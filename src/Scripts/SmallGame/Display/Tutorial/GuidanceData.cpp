/*
 * Decides whether a guidance step applies and carries it out through the manager. The step keeps
 * only tower IDs and looks the towers up on each call, so it follows the battle's current state.
 * `Init` must have supplied the manager before anything but the setters is used.
 */
#include "Scripts/SmallGame/Display/Tutorial/GuidanceData.h"

#include <algorithm>

#include "Scripts/SmallGame/Battle/Utils/GameUtils.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/text/NumberText.h"

using namespace platform;

namespace SmallGame {

void GuidanceData::Init(Manager& manager) {
    m_manager = manager;
}

void GuidanceData::AddGuidanceLine(int startID, int endID) {
    StartID = startID;
    EndID = endID;
}

bool GuidanceData::Check() const {
    // A tower that the level lacks fails the condition.
    const auto isOfCamp = [this](const auto& condition) {
        const auto tower = Tower(condition.first);
        return tower && tower->info->campID == condition.second;
    };
    // With no conditions added, the empty maps pass and only `IsCanLink` decides.
    return IsCanLink() && std::ranges::all_of(andCamp, isOfCamp) && AreRoads(andLine, true) &&
           AreRoads(notLine, false);
}

// A missing tower makes this false for both values of `isShown`, so a `notLine` entry with an
// unknown ID blocks the step instead of counting as "no road".
bool GuidanceData::AreRoads(const std::map<int, int>& roads, bool isShown) const {
    return std::ranges::all_of(roads, [&](const auto& road) {
        const auto start = Tower(road.first);
        const auto end = Tower(road.second);
        return start && end && m_manager->IsAlreadyLink(*start->info, *end->info) == isShown;
    });
}

bool GuidanceData::IsCanLink() const {
    return m_manager->IsCanLink(NumberText::Write(StartID), NumberText::Write(EndID));
}

void GuidanceData::Link() const {
    constexpr int kAnyCamp = 0;
    GameUtils::SetLink(kAnyCamp, NumberText::Write(StartID), NumberText::Write(EndID));
}

void GuidanceData::DisplayLine(LineInfo& line) const {
    const auto start = Tower(StartID);
    const auto end = Tower(EndID);
    // If either tower is missing, the line keeps its previous ends and shape.
    if (!start || !end) return;
    line.info.startTower = start->info;
    line.info.endTower = end->info;
    line.startPos = Manager::GetTowerCenterPos(*start);
    line.endPos = Manager::GetTowerCenterPos(*end);
    Manager::ChangeLineDisplay(line, -1);
}

std::shared_ptr<UnitInfo> GuidanceData::Tower(int id) const {
    return m_manager->FindTower(NumberText::Write(id));
}

}  // namespace SmallGame
