#pragma once

#include <deque>
#include <vector>

#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"

namespace SmallGame {

// Owns a battle's context and blackboard, and the entity objects, which it recycles.
class BaseContexHelp : public IContexHelp {
public:
    LayerIntent& Intent() override { return m_intent; }
    GameContex& Game() override { return m_game; }

    // Destroys every entity and empties the blackboard.
    void Clear();

protected:
    BaseContexHelp();

    // The constructor of the concrete class calls it last.
    virtual void OnInit() = 0;

private:
    GameEntity& EntityFactory();
    void BackPool(Varnel::IContex& contex, Varnel::IEntity& entity);

    std::deque<GameEntity> m_entities;
    std::vector<GameEntity*> m_pool;
    GameContex m_game;
    LayerIntent m_intent;
};

class DataContex final : public BaseContexHelp {
public:
    DataContex() { OnInit(); }

private:
    void OnInit() override {}
};

}  // namespace SmallGame
