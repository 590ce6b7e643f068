#pragma once

#include <memory>
#include <utility>

#include "Scripts/SmallGame/Battle/Entity/GameMatcher.h"
#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"
#include "Scripts/SmallGame/Core/IEntitySystem.h"
#include "Scripts/SmallGame/Core/ReactiveSystem.h"

namespace SmallGame {

// What every battle system has: a share in the battle it was built for, whose groups and collectors it takes
// once, in its constructor.
class BaseSystem {
protected:
    explicit BaseSystem(std::shared_ptr<IContexHelp> help) : m_help(std::move(help)) {}

    std::shared_ptr<IContexHelp> m_help;
};

// Runs once, at the start of the battle.
class BaseInitSystem : public Varnel::IInitSytstem, protected BaseSystem {
public:
    explicit BaseInitSystem(const std::shared_ptr<IContexHelp>& help) : BaseSystem(help) {}
};

// Runs in every tick.
class BaseUpdateSystem : public Varnel::IUpdateSystem, protected BaseSystem {
public:
    explicit BaseUpdateSystem(const std::shared_ptr<IContexHelp>& help) : BaseSystem(help) {}
};

// Runs on the entities that were given one kind of component, anew or again, since its last turn.
class BaseReactiveSystem : public Varnel::ReactiveSystem<GameEntity>, protected BaseSystem {
protected:
    // `trigger` is the id of that kind, one of the GameMatcher constants.
    BaseReactiveSystem(const std::shared_ptr<IContexHelp>& help, int trigger)
        : ReactiveSystem(GetTrigger(help->Game(), trigger)), BaseSystem(help) {}

private:
    static std::unique_ptr<GameCollector> GetTrigger(GameContex& contex, int trigger) {
        return contex.CreateCollector(GameMatcher::AllOf({trigger}), Varnel::EntityGroupEvent::Add);
    }
};

}  // namespace SmallGame
