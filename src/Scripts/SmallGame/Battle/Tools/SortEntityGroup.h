#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "Scripts/SmallGame/Battle/Tools/PriorityList.h"

namespace QuorvelFramework::Battle {

// A view of a battle group in the order of a weight. It is unfinished: nothing feeds its queue of changes, so
// it yields no entity.
class SortEntityGroup {
public:
    using SortEntityEvent = std::function<std::int64_t(const Varnel::IComponent&)>;

    struct SortContainer {
        std::int64_t Sort = 0;
        SmallGame::GameEntity* Entity = nullptr;
        // 0 to add the entity, anything else to remove it.
        int state = 0;

        bool operator==(const SortContainer& other) const { return Entity == other.Entity; }
    };

    SortEntityGroup() = default;
    SortEntityGroup(const SortEntityGroup&) = delete;
    SortEntityGroup& operator=(const SortEntityGroup&) = delete;
    ~SortEntityGroup() { StopListening(); }

    void Init(SmallGame::GameGroup& group, int index, SortEntityEvent sort);
    SortContainer GetSC(SmallGame::GameEntity& entity, const Varnel::IComponent& component, bool isAdd) const;

    // Applies the queued changes.
    void Update();

    // The entities by rising weight, after an Update.
    std::vector<SmallGame::GameEntity*> GetEnumerator();

private:
    static std::int64_t Compare(const SortContainer& container) { return container.Sort; }

    // Where the group's present members, and those that join and leave, would be queued.
    void InitGroup() {}
    void OnEntityAdd(SmallGame::GameGroup& /*group*/, SmallGame::GameEntity& /*entity*/,
                     const Varnel::IComponent& /*component*/) {}
    void OnEntityRemove(SmallGame::GameGroup& /*group*/, SmallGame::GameEntity& /*entity*/, int /*index*/,
                        const Varnel::IComponent& /*component*/) {}

    void StopListening();

    std::shared_ptr<SmallGame::GameGroup> mEntityGroup;
    PriorityLongList<SortContainer> mSortEntitys{&Compare};
    std::queue<SortContainer> mCacheEntitys;
    SortEntityEvent mSortEvent;
    int mIndex = 0;
};

}  // namespace QuorvelFramework::Battle
