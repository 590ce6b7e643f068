#pragma once

#include <map>
#include <memory>

#include "Scripts/SmallGame/Display/GameData.h"

namespace SmallGame {

// A registry of battle instances, for running several side by side. Within `SmallGame` this class hides the
// namespace `Game`, which a file that includes it writes as `::Game`.
class Game {
public:
    // Made on first use, and again after `Dispose`.
    static Game& Ins();
    static bool IsVaild();
    // Disposes every battle and ends the registry.
    static void Dispose();

    GameData* GetGame(int id) const;
    // An id that is taken is logged and gives the battle that has it.
    GameData& AddGame(int id);
    void RemoveGame(int id);

private:
    std::map<int, std::unique_ptr<GameData>> m_games;
};

}  // namespace SmallGame
