/*
 * Keeps the running battles by id in one registry that lives in a Runtime slot. Ins creates it on
 * demand, while IsVaild looks without creating.
 */
#include "Scripts/SmallGame/Display/Game.h"

#include <optional>

#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/NumberText.h"

using namespace platform;

namespace SmallGame {
namespace {

std::optional<Game>& Registry() {
    return Runtime::Slot<std::optional<Game>>();
}

}  // namespace

Game& Game::Ins() {
    return Registry() ? *Registry() : Registry().emplace();
}

bool Game::IsVaild() {
    return Registry().has_value();
}

void Game::Dispose() {
    // Ins() below would otherwise create a registry just to dispose it.
    if (!IsVaild()) return;
    for (const auto& [id, game] : Ins().m_games) game->Manager().Dispose();
    Registry().reset();
}

GameData* Game::GetGame(int id) const {
    const auto found = m_games.find(id);
    return found == m_games.end() ? nullptr : found->second.get();
}

GameData& Game::AddGame(int id) {
    if (GameData* existing = GetGame(id)) {
        Log::Info("游戏已存在:" + NumberText::Write(id));
        return *existing;
    }
    return *m_games.emplace(id, std::make_unique<GameData>(id)).first->second;
}

void Game::RemoveGame(int id) {
    // The entry leaves the map first, so GetGame no longer finds the battle while its manager is
    // disposed. An unknown id does nothing.
    if (const auto removed = m_games.extract(id)) removed.mapped()->Manager().Dispose();
}

}  // namespace SmallGame
