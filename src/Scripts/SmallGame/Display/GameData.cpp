/*
 * Creates a battle's manager and destroys it here, where Manager is a complete type.
 */
#include "Scripts/SmallGame/Display/GameData.h"

#include "Scripts/SmallGame/Display/Manager.h"

namespace SmallGame {

GameData::GameData(int id) : m_id(id), m_manager(std::make_unique<SmallGame::Manager>()) {
    m_manager->Init(id);
}

GameData::~GameData() = default;

}  // namespace SmallGame
