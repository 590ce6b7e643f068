/*
 * Lends entity objects to the context: the factory takes one from the pool or makes one, and the
 * context's destroy event returns it for reuse.
 */
#include "Scripts/SmallGame/Battle/Entity/BaseContexHelp.h"

namespace SmallGame {

BaseContexHelp::BaseContexHelp()
    : m_game(kComponentTypeCount, 0, [this]() -> GameEntity& { return EntityFactory(); }) {
    m_game.OnEntityDestroy.Add({this, &BaseContexHelp::BackPool});
}

void BaseContexHelp::Clear() {
    m_game.Reset();
    m_intent = LayerIntent();
}

GameEntity& BaseContexHelp::EntityFactory() {
    // A deque never moves its elements when it grows at the end, so pointers in the pool stay
    // valid.
    if (m_pool.empty()) m_pool.push_back(&m_entities.emplace_back());
    GameEntity& entity = *m_pool.back();
    m_pool.pop_back();
    entity.CreateContex = &m_game;
    return entity;
}

void BaseContexHelp::BackPool(Varnel::IContex& /*contex*/, Varnel::IEntity& entity) {
    m_pool.push_back(&static_cast<GameEntity&>(entity));
}

}  // namespace SmallGame
