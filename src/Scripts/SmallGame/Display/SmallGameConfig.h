#pragma once

#include <string>
#include <vector>

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "platform/core/Math.h"
#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/Layers.h"

namespace SmallGame {

// The settings of the battle scene, loaded from the resource "GameConfig".
class SmallGameConfig : public platform::Asset {
public:
    // How many cells a kind of unit covers.
    struct UnitConfig {
        static void Describe(platform::TypeBuilder<UnitConfig>& builder);

        UnitType type = UnitType::None;
        platform::Vec3Int size;
    };

    static void Describe(platform::TypeBuilder<SmallGameConfig>& type);

    // Refuses layers that no mask can hold and cells without a size.
    void OnLoaded() override;

    // What stands in the way of a road.
    platform::LayerMask SightMask() const {
        return platform::Layers::MaskOf(obstacleLayer) | platform::Layers::MaskOf(towerLayer);
    }

    float defaultWidth = 2;
    float defaultHeight = 0.5f;
    int maxLevel = 60;
    int obstacleLayer = 9;
    int towerLayer = 10;
    // The colliders by which a swipe cuts a road.
    int lineLayer = 11;
    int decorateLayer = 12;
    int delectLayer = 13;
    // The enlarged colliders that make towers easy to touch.
    int bigBoxLayer = 14;
    // The edge of a cell.
    float girdSize = 0.25f;
    std::string levelPrefix = "Level_";
    std::string levelRootPath = "SmallGame/Config/LevelConfig/";
    std::string specialPrefix = "Special_";
    std::string specialRootPath = "SmallGame/Config/SpecialConfig/";
    std::vector<UnitConfig> units;
};

}  // namespace SmallGame
