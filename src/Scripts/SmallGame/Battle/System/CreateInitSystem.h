#pragma once

#include <vector>

#include "Scripts/SmallGame/Battle/System/BaseSystem.h"

namespace SmallGame {

// Makes the towers of the level and, outside the tutorial, a controller for each camp.
class CreateInitSystem final : public BaseInitSystem {
public:
    using BaseInitSystem::BaseInitSystem;

    void OnInit() override;

    // A developer's switch: no camp gets an AI, and the player may give orders to them all.
    static bool IsOpenAllLine() { return Current().IsOpenAllLine; }
    static void SetIsOpenAllLine(bool isOpen) { Current().IsOpenAllLine = isOpen; }

    static bool IsAIOpen() { return Current().IsAIOpen; }
    static void SetIsAIOpen(bool isOpen) { Current().IsAIOpen = isOpen; }

private:
    struct Switches {
        bool IsOpenAllLine = false;
        bool IsAIOpen = false;
    };

    static Switches& Current();

    // Gives the camps in the order they were first met.
    std::vector<int> CreateTowers();
    void CreateController(int camp);
};

}  // namespace SmallGame
