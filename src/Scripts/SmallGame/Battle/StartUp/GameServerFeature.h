#pragma once

#include <memory>

#include "Scripts/SmallGame/Core/EntitySysteam.h"

namespace SmallGame {

class IContexHelp;

// A battle without a screen runs without the two systems that give soldiers their views.
enum class SoldierViews { Shown, None };

// The battle's systems, in the order in which they run in every tick.
class GameServerFeature final : public Varnel::Feature {
public:
    GameServerFeature(const std::shared_ptr<IContexHelp>& help, SoldierViews views);

private:
    template <class... TSystems>
    void Add(const std::shared_ptr<IContexHelp>& help) {
        (AddSystem(std::make_unique<TSystems>(help)), ...);
    }
};

}  // namespace SmallGame
