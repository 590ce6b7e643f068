#pragma once

#include <map>
#include <memory>

#include "platform/core/Ref.h"

namespace SmallGame {

class Manager;
struct LineInfo;
struct UnitInfo;

// One step of the guidance: a road to lay, and the state of the battle in which that makes sense.
class GuidanceData {
public:
    void Init(Manager& manager);

    void AddGuidanceLine(int startID, int endID);
    // Conditions. There is one of each kind for a tower; a later one replaces it.
    void AddAndCamp(int towerID, int camp) { andCamp[towerID] = camp; }
    void AddAndLine(int startID, int endID) { andLine[startID] = endID; }
    void AddNotLine(int startID, int endID) { notLine[startID] = endID; }

    // The road can be laid now, and every condition holds.
    bool Check() const;
    bool IsCanLink() const;
    // Lays the road for the player.
    void Link() const;
    // Stretches the line along the road.
    void DisplayLine(LineInfo& line) const;

    // Null when the level has no such tower.
    std::shared_ptr<UnitInfo> Tower(int id) const;

    int StartID = 0;
    int EndID = 0;
    std::map<int, int> andCamp;
    std::map<int, int> andLine;
    std::map<int, int> notLine;

private:
    bool AreRoads(const std::map<int, int>& roads, bool isShown) const;

    platform::Ref<Manager> m_manager;
};

}  // namespace SmallGame
