/*
 * Registers the battle settings and their unit entries field by field, and checks the values once
 * they are loaded. The check throws, so settings that pass it have layers with a usable mask and a
 * positive cell size.
 */
#include "Scripts/SmallGame/Display/SmallGameConfig.h"

#include <stdexcept>

#include <fmt/format.h>

using namespace platform;

namespace SmallGame {

void SmallGameConfig::UnitConfig::Describe(TypeBuilder<UnitConfig>& builder) {
    builder.Field("type", &UnitConfig::type).Field("size", &UnitConfig::size);
}

void SmallGameConfig::Describe(TypeBuilder<SmallGameConfig>& type) {
    type.Field("defaultWidth", &SmallGameConfig::defaultWidth)
        .Field("defaultHeight", &SmallGameConfig::defaultHeight)
        .Field("maxLevel", &SmallGameConfig::maxLevel)
        .Field("obstacleLayer", &SmallGameConfig::obstacleLayer)
        .Field("towerLayer", &SmallGameConfig::towerLayer)
        .Field("lineLayer", &SmallGameConfig::lineLayer)
        .Field("decorateLayer", &SmallGameConfig::decorateLayer)
        .Field("delectLayer", &SmallGameConfig::delectLayer)
        .Field("bigBoxLayer", &SmallGameConfig::bigBoxLayer)
        .Field("girdSize", &SmallGameConfig::girdSize)
        .Field("levelPrefix", &SmallGameConfig::levelPrefix)
        .Field("levelRootPath", &SmallGameConfig::levelRootPath)
        .Field("specialPrefix", &SmallGameConfig::specialPrefix)
        .Field("specialRootPath", &SmallGameConfig::specialRootPath)
        .Field("units", &SmallGameConfig::units);
}

void SmallGameConfig::OnLoaded() {
    // A mask of 0 would let every raycast on that layer miss without a word. A layer setting added
    // later must join this list to be checked, and the first bad one ends the check.
    for (const int layer : {obstacleLayer, towerLayer, lineLayer, decorateLayer, delectLayer, bigBoxLayer}) {
        if (Layers::MaskOf(layer) == 0) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    }
    // SceneSystem makes this the cell size of the grid by which cells and positions are converted.
    if (girdSize <= 0) throw std::out_of_range("girdSize must be above 0");
}

}  // namespace SmallGame
