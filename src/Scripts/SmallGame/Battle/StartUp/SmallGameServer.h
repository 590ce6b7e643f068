#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/StartUp/GameServerFeature.h"
#include "Scripts/SmallGame/Battle/StartUp/PlayFeature.h"

namespace SmallGame {

// Runs one battle after another. For each: Clear the last, let the display put the level on the blackboard,
// Init, and then Update once a frame.
class SmallGameServer {
public:
    // Throws `std::logic_error` while a battle, of this server or another, is still standing.
    void Init(SoldierViews views = SoldierViews::Shown);

    // Both do nothing before the first Init.
    void Update();
    void Clear();

    // Null before the first Init.
    PlayFeature* Feature() const { return m_feature.get(); }

private:
    std::unique_ptr<PlayFeature> m_feature;
};

}  // namespace SmallGame
