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

    // Does nothing once the battle has been torn down, which any driver may have done: they share `Contexs`.
    void Update() override;

private:
    template <class... TSystems>
    void Add() {
        (AddSystem(std::make_unique<TSystems>(m_help)), ...);
    }

    std::shared_ptr<IContexHelp> m_help;
};

}  // namespace SmallGame
