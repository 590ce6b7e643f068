#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include <tsl/ordered_map.h>

#include "Scripts/SmallGame/Display/Records/LineInfo.h"
#include "Scripts/SmallGame/Display/Records/UnitInfo.h"

// The records of which a display world has one each. Units are keys by identity, never by value.
namespace SmallGame {

class Manager;
class SmallGameConfig;
class SmallGameInfoCanvas;

struct Helper {
    // The owner of the world.
    SmallGame::Manager* Manager = nullptr;
    platform::Ref<SmallGameInfoCanvas> infoCanvas;
};

struct TotalConfig {
    std::shared_ptr<const SmallGameConfig> gameConfig;
};

struct LocationData {
    struct CellOrder {
        bool operator()(const platform::Vec3Int& a, const platform::Vec3Int& b) const {
            return std::tie(a.y, a.x, a.z) < std::tie(b.y, b.x, b.z);
        }
    };
    using UnitsByCell = std::map<platform::Vec3Int, std::shared_ptr<UnitData>, CellOrder>;

    std::map<UnitType, platform::Vec3Int> unitSizes;
    // Every cell that a tower covers.
    UnitsByCell towerUnits;
    // One cell for each tower.
    UnitsByCell towerOriginUnits;
    tsl::ordered_map<std::string, std::shared_ptr<UnitInfo>> towerIds;
    std::unordered_set<std::shared_ptr<UnitData>> obstacles;
    std::unordered_set<std::shared_ptr<UnitData>> decorations;
};

// The sums of the tower levels, in all and by camp.
struct CampData {
    int totalLevel = 0;
    std::map<int, int> camps;
};

// Which towers each tower can see.
struct TowerLinkData {
    using Table = std::unordered_map<const UnitData*, std::unordered_set<const UnitData*>>;

    Table links;
    // The true table, saved when a forced one was installed.
    std::optional<Table> originLinks;
};

// The roads on screen, by start tower and end tower.
struct AlreadyLinkData {
    using Roads = tsl::ordered_map<const UnitData*, std::shared_ptr<LineInfo>>;

    tsl::ordered_map<const UnitData*, Roads> links;
};

struct TowerEffectData {
    std::map<TowerEffectType, int> effectCount;
    // The wall-clock second of each tower's last effect.
    std::unordered_map<const UnitInfo*, std::int64_t> towerEffectTime;
};

}  // namespace SmallGame
