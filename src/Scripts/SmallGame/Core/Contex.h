#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Scripts/SmallGame/Core/AbstractEntityIndex.h"
#include "Scripts/SmallGame/Core/Collector.h"
#include "Scripts/SmallGame/Core/DataPool.h"
#include "Scripts/SmallGame/Core/Entity.h"
#include "Scripts/SmallGame/Core/EntityGroup.h"
#include "Scripts/SmallGame/Core/EntitySet.h"
#include "Scripts/SmallGame/Core/Matcher.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"

namespace Varnel {

class IContex;

using ContextEntityChanged = platform::Event<IContex&, IEntity&>;
using ContextGroupChanged = platform::Event<IContex&, IEntityGroup&>;

// A context of any entity class.
class IContex {
public:
    ContextEntityChanged OnEntityCreate;
    // The entity is still enabled and holds its components.
    ContextEntityChanged OnEntityWillBeDestory;
    // The entity is disabled and empty, and may be handed out again.
    ContextEntityChanged OnEntityDestroy;
    ContextGroupChanged OnGroupCreate;

    IContex() = default;
    IContex(const IContex&) = delete;
    IContex& operator=(const IContex&) = delete;
    virtual ~IContex() = default;

    // Destroys every entity and restarts the ids at 0. Groups, collectors and indexes stay.
    virtual void Reset() = 0;
};

// The entities of one world. It numbers them, destroys them, and keeps one group for each distinct matcher
// current as components come and go. Any handler may change components, create and destroy entities or ask
// for new groups while an event is being dispatched.
template <class TEntity>
class Contex : public IContex {
public:
    // Gives an entity that is not in use. The factory's side owns the objects and keeps them at one address.
    using EntityFactory = std::function<TEntity&()>;

    Contex(int componetCount, EntityFactory entityFactory)
        : Contex(componetCount, 0, std::move(entityFactory)) {}

    Contex(int componetCount, int startIndex, EntityFactory entityFactory)
        : m_startIndex(startIndex),
          m_entityFactory(std::move(entityFactory)),
          m_groupsForIndex(static_cast<std::size_t>(componetCount)) {
        m_cachedEntityChange.Add({this, &Contex::UpdateGroupsComponentAddOrRemove});
        m_cachedComponentReplace.Add({this, &Contex::UpdateGroupComponentReplace});
        m_cachedEntityDestroy.Add({this, &Contex::OnDestroyEntity});
    }

    TEntity& CreateEntity() {
        TEntity& entity = m_entityFactory();
        entity.Init(m_startIndex++);
        m_entitys.Add(entity);
        entity.OnComponentAdd.AddAll(m_cachedEntityChange);
        entity.OnComponentRemove.AddAll(m_cachedEntityChange);
        entity.OnComponentReplace.AddAll(m_cachedComponentReplace);
        entity.OnEntityDestory.AddAll(m_cachedEntityDestroy);
        OnEntityCreate.Raise(*this, entity);
        return entity;
    }

    bool HasEntity(const TEntity& entity) const { return m_entitys.Contains(entity); }
    EntitySnapshot<TEntity> GetEntitys() const { return m_entitys.Snapshot(); }
    void ClearCache() { m_entitys.DropSnapshot(); }

    void Reset() override {
        DestoryAllEntitys();
        ResetStartIndex();
    }

    void DestoryAllEntitys() {
        for (TEntity* entity : GetEntitys()) entity->Destory();
        m_entitys.Clear();
    }

    void ResetStartIndex() { m_startIndex = 0; }

    // The group lives as long as the context. Throws std::out_of_range for an id the context does not have.
    IEGroup<TEntity>& GetGroup(const IMatcher<TEntity>& matcher) {
        const auto [first, last] = m_groups.equal_range(matcher.GetHashCode());
        for (auto known = first; known != last; ++known) {
            const auto& [matcherClass, group] = known->second;
            if (matcherClass == typeid(matcher) && group->GetMatcher().HasSameRules(matcher)) return *group;
        }
        return CreateGroup(matcher);
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(const IMatcher<TEntity>& matcher,
                                                        EntityGroupEvent groupEvent) {
        return std::make_unique<Collector<TEntity>>(GetGroup(matcher), groupEvent);
    }

    std::unique_ptr<Collector<TEntity>> CreateCollector(
        const std::vector<TriggerOnEvent<TEntity>>& triggers) {
        std::vector<IEGroup<TEntity>*> groups;
        std::vector<EntityGroupEvent> groupEvents;
        for (const TriggerOnEvent<TEntity>& trigger : triggers) {
            groups.push_back(&GetGroup(trigger.Matcher));
            groupEvents.push_back(trigger.GroupEvent);
        }
        return std::make_unique<Collector<TEntity>>(groups, groupEvents);
    }

    void AddEntityIndex(std::unique_ptr<IEntityIndex> entityIndex) {
        const std::string name = entityIndex->Name();
        if (!m_entityIndices.try_emplace(name, std::move(entityIndex)).second) {
            platform::Log::Error(fmt::format("{}已包含", name));
        }
    }

    // Null, with an error logged, for a name that was not registered.
    IEntityIndex* GetEntityIndex(std::string_view name) const {
        const auto found = m_entityIndices.find(name);
        if (found != m_entityIndices.end()) return found->second.get();
        platform::Log::Error(fmt::format("{}不存在", name));
        return nullptr;
    }

private:
    using GroupList = std::vector<IEGroup<TEntity>*>;

    struct KnownGroup {
        std::type_index MatcherClass;
        std::shared_ptr<IEGroup<TEntity>> Group;
    };

    // A group that the entity joined or left, with the handlers it had at that moment.
    struct DueEvent {
        IEGroup<TEntity>* Group;
        GroupEntityChanged<TEntity> Handlers;
    };
    using DueEvents = std::vector<DueEvent>;

    GroupList& GroupsOf(int index) { return m_groupsForIndex.at(static_cast<std::size_t>(index)); }

    IEGroup<TEntity>& CreateGroup(const IMatcher<TEntity>& matcher) {
        const std::vector<int>& indexs = matcher.Indexs();
        if (!indexs.empty() && std::cmp_greater_equal(indexs.back(), m_groupsForIndex.size())) {
            throw std::out_of_range("A matcher names a component that its context does not have");
        }
        const auto group = std::make_shared<IEGroup<TEntity>>(matcher);
        for (TEntity* entity : m_entitys) group->HandleEntitySilently(*entity);
        m_groups.emplace(matcher.GetHashCode(), KnownGroup{typeid(matcher), group});
        for (const int index : indexs) GroupsOf(index).push_back(group.get());
        OnGroupCreate.Raise(*this, *group);
        return *group;
    }

    // Two phases, so that every group reflects the change before the handlers of any of them run.
    void UpdateGroupsComponentAddOrRemove(IEntity& changed, const IComponent& com) {
        const int index = com.ComType();
        if (!changed.TakeSlotChange(index)) return;

        auto& entity = static_cast<TEntity&>(changed);
        DueEvents due;
        for (IEGroup<TEntity>* group : GroupsOf(index)) {
            const GroupEntityChanged<TEntity>* handlers = group->HandleEntity(entity);
            if (!handlers || handlers->Empty()) continue;
            if (due.empty()) due = m_groupChangedPool.Get();
            due.push_back({group, *handlers});
        }
        if (due.empty()) return;
        for (const DueEvent& event : due) event.Handlers.Raise(*event.Group, entity, com);
        m_groupChangedPool.Push(std::move(due));
    }

    void UpdateGroupComponentReplace(IEntity& changed, const IComponent& pre, const IComponent& cur) {
        // By position, since a handler may append a group.
        const GroupList& groups = GroupsOf(pre.ComType());
        for (std::size_t i = 0, count = groups.size(); i < count; ++i) {
            groups[i]->UpdateEntity(static_cast<TEntity&>(changed), pre, cur);
        }
    }

    void OnDestroyEntity(IEntity& entity) {
        if (!m_entitys.Remove(static_cast<TEntity&>(entity))) {
            platform::Log::Error("已经被摧毁,无法重复删除");
            return;
        }
        OnEntityWillBeDestory.Raise(*this, entity);
        entity.InternalDestroy();
        OnEntityDestroy.Raise(*this, entity);
    }

    std::int64_t m_startIndex;
    EntityFactory m_entityFactory;
    // One handler list each, shared by all entities.
    EntityComponentChange m_cachedEntityChange;
    EntityComponentReplace m_cachedComponentReplace;
    EntityEvent m_cachedEntityDestroy;
    EntitySet<TEntity> m_entitys;
    std::unordered_multimap<int, KnownGroup> m_groups;  // By the hash of the matcher.
    std::vector<GroupList> m_groupsForIndex;
    DataPool<DueEvents> m_groupChangedPool{[] { return DueEvents(); }, [](DueEvents& due) { due.clear(); }};
    std::map<std::string, std::unique_ptr<IEntityIndex>, std::less<>> m_entityIndices;
};

}  // namespace Varnel
