/*
 * Checks the entity framework from single components up to groups, collectors, indexes and
 * systems, often by comparing a recorded trace with the exact order expected. A component set on
 * an entity raises events in the context's groups, and these feed the collectors, indexes and
 * reactive systems, so a test changes an entity at one end and looks at the other. World supplies
 * most of the entities and hands destroyed ones out again, which is why an object and its CreateID
 * are told apart. The last test plays thousands of random changes twice, compares each set with a
 * plain recount and then compares the two runs.
 */
#include <array>
#include <climits>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "Scripts/SmallGame/Core/Contex.h"
#include "Scripts/SmallGame/Core/EntityIndex.h"
#include "Scripts/SmallGame/Core/EntitySysteam.h"
#include "Scripts/SmallGame/Core/ReactiveSystem.h"
#include "Scripts/SmallGame/Core/SingleEntityIndex.h"
#include "platform/core/Random.h"
#include "support/RuntimeTest.h"

namespace Varnel {
namespace {

using testing::ElementsAre;
using Match = Matcher<Entity>;
using Group = EntityGroup<Entity>;
using Trace = std::vector<std::string>;

// Valid component ids run from 0 to 7, so kKinds itself is the first id out of range.
constexpr int kKinds = 8;

// One class stands in for every kind of component, since the slot is chosen by Id and not by the
// class. Clear leaves Number alone on purpose of the tests: a component taken from the pool still
// shows which one it was.
struct Value : IComponent {
    int Id = 0;
    int Number = 0;

    int ComType() const override { return Id; }
    void Clear() override {}
};

// Adds nothing but a class of its own, for the places where the exact class of a component or a
// pool matters.
struct DerivedValue : Value {};

int NumberOf(const IComponent& com) {
    return static_cast<const Value&>(com).Number;
}

// Prefers the component handed in, because during an event it may no longer be the one in the
// slot. Without one it reads slot 0, which must then be filled.
int KeyOf(const Entity& entity, const IComponent* com) {
    return NumberOf(com ? *com : *entity.GetBaseCom(0));
}

// Both fields are written each time because a pooled component keeps its old values. On a slot
// that is already filled this is a replace. The entity comes back so that calls can be nested.
Entity& Set(Entity& entity, int id, int number = 0) {
    auto value = ComponentPool::GetUnit<Value>();
    value->Id = id;
    value->Number = number;
    entity.AddComponent(std::move(value));
    return entity;
}

// Keeps the order of the walk, so a comparison of the result also checks the order.
template <class TRange>
std::vector<int> Ids(const TRange& entities) {
    std::vector<int> ids;
    for (const Entity* entity : entities) ids.push_back(static_cast<int>(entity->CreateID()));
    return ids;
}

// A context that hands destroyed entities out again, as the battle's does.
class World : public Contex<Entity> {
public:
    // The base is built before the members below, so the function passed here may use them only
    // once an entity is asked for, not during construction.
    explicit World(int startIndex = 0) : Contex(kKinds, startIndex, [this]() -> Entity& { return Take(); }) {
        OnEntityDestroy.Add([this](IContex&, Entity& entity) { m_spare.push_back(&entity); });
    }

private:
    // The entity destroyed last is handed out first. Tests rely on this when they expect the next
    // CreateEntity to return the same object.
    Entity& Take() {
        if (m_spare.empty()) return m_entities.emplace_back();
        Entity* entity = m_spare.back();
        m_spare.pop_back();
        return *entity;
    }

    // A deque keeps its elements in place as it grows at the end, so the references and pointers
    // already given out stay valid.
    std::deque<Entity> m_entities;
    std::vector<Entity*> m_spare;
};

class EntityCore : public support::RuntimeTest {
protected:
    // For add and remove events the trace shows the number of the component that came with the
    // event. The group is shared with anyone who asks for an equal matcher, so these handlers stay
    // on it for the rest of the test.
    Group& Watch(const std::string& name, const Match& matcher) {
        Group& group = world.GetGroup(matcher);
        group.OnEntityAdd.Add([this, name](Group&, Entity&, const IComponent& com) {
            trace.push_back(fmt::format("{} add {}", name, NumberOf(com)));
        });
        group.OnEntityRemove.Add([this, name](Group&, Entity&, const IComponent& com) {
            trace.push_back(fmt::format("{} remove {}", name, NumberOf(com)));
        });
        group.OnEntityUpdate.Add([this, name](Group&, Entity&, const IComponent& pre, const IComponent& com) {
            trace.push_back(fmt::format("{} update {}>{}", name, NumberOf(pre), NumberOf(com)));
        });
        return group;
    }

    Trace TakeTrace() { return std::exchange(trace, {}); }

    World world;
    Trace trace;
};

TEST_F(EntityCore, AReplacedComponentIsPooledBeforeTheEventsAndARemovedOneAfter) {
    Entity& entity = Set(world.CreateEntity(), 3, 1);
    // Looking into the pool also takes the component out. The replaced 1 is therefore seen by the
    // replace event and gone by the add event, which gets a new component with 0.
    const auto note = [this](const char* event) {
        trace.push_back(fmt::format("{}, pooled {}", event, ComponentPool::GetUnit<Value>()->Number));
    };
    entity.OnComponentReplace.Add([&](Entity&, const IComponent&, const IComponent&) { note("replace"); });
    entity.OnComponentAdd.Add([&](Entity&, const IComponent&) { note("add"); });
    // The slot is already empty when the event runs, but the removed component, number 2, reaches
    // the pool only afterwards. The second RemoveComponent below finds nothing and raises no
    // event.
    entity.OnComponentRemove.Add(
        [&](Entity&, const IComponent&) { note(entity.HasComponent(3) ? "early" : "remove"); });

    Set(entity, 3, 2);
    entity.RemoveComponent(3);
    entity.RemoveComponent(3);

    EXPECT_THAT(trace, ElementsAre("replace, pooled 1", "add, pooled 0", "remove, pooled 0"));
    EXPECT_EQ(ComponentPool::GetUnit<Value>()->Number, 2);
}

TEST_F(EntityCore, AnEntitysOwnHandlersStayItsOwn) {
    Entity watched;
    Entity other;
    Entity* next = &watched;
    // The first entity asked for is watched and the next is other. Both are declared before the
    // context and so outlive it.
    Contex<Entity> contex(kKinds, [&]() -> Entity& { return *std::exchange(next, &other); });
    const Group& group = contex.GetGroup(Match::AllOf({0}));
    watched.OnComponentAdd.Add([&](Entity&, const IComponent&) { trace.push_back("added"); });
    contex.CreateEntity().OnComponentRemove.Add(
        [&](Entity&, const IComponent&) { trace.push_back("removed"); });

    // This is the other entity, so neither of watched's handlers may run. It also leaves the group
    // again, which makes watched the only member at the end.
    Set(contex.CreateEntity(), 0).RemoveComponent(0);
    Set(watched, 0);

    EXPECT_THAT(trace, ElementsAre("added"));
    EXPECT_EQ(group.GetSingleEntity(), &watched);
}

TEST_F(EntityCore, TheSharedComparerGoesByIdentityAloneWhateverTheId) {
    const EntityEqualComparer<Entity>& comparer = EntityEqualComparer<Entity>::Comparer;
    Entity& first = world.CreateEntity();
    const std::int64_t firstId = first.CreateID();
    const std::size_t hash = comparer.GetHashCode(&first);
    first.Destory();
    Entity& again = world.CreateEntity();
    const Entity& other = world.CreateEntity();

    ASSERT_EQ(&again, &first);
    // The reused object has a new id but must keep its hash. A hash made from the id would lose an
    // entity that is still in some set when it is destroyed and handed out again.
    EXPECT_NE(again.CreateID(), firstId);
    EXPECT_EQ(comparer.GetHashCode(&again), hash);
    EXPECT_TRUE(comparer.Equals(&again, &first));
    EXPECT_FALSE(comparer.Equals(&again, &other));
}

TEST_F(EntityCore, ThePoolGivesTheOldestOfTheExactClass) {
    const auto give = [](auto value, int number) {
        value->Number = number;
        ComponentPool::BackPool(std::move(value));
    };
    // Given first, this one is the oldest of all, yet taking a Value never returns it.
    give(std::make_unique<DerivedValue>(), -1);
    // Taking one for every two given makes the ring wrap and grow.
    for (int round = 1; round <= 20; ++round) {
        // Round 3 gives 5 and 6 and takes 3, so the backlog grows by one a round and ends at 20.
        // After Release a take returns a new component with 0, not the 21 that was next.
        give(std::make_unique<Value>(), 2 * round - 1);
        give(std::make_unique<Value>(), 2 * round);
        ASSERT_EQ(ComponentPool::GetUnit<Value>()->Number, round);
    }
    EXPECT_EQ(ComponentPool::GetUnit<DerivedValue>()->Number, -1);

    ComponentPool::Release();
    EXPECT_EQ(ComponentPool::GetUnit<Value>()->Number, 0);
}

TEST_F(EntityCore, MisuseIsLoggedOrThrownAndChangesNothing) {
    Entity& entity = Set(world.CreateEntity(), 0);
    // The three calls with a bad id and the one with the wrong class must throw before anything is
    // stored, which the count of one filled slot confirms.
    EXPECT_THROW(Set(entity, 30), std::out_of_range);
    EXPECT_THROW(entity.HasComponent(-1), std::out_of_range);
    EXPECT_THROW(entity.GetComponent<DerivedValue>(0), std::bad_cast);
    EXPECT_THROW(world.GetGroup(Match::AllOf({0, kKinds})), std::out_of_range);
    EXPECT_EQ(entity.FilledSlots().count(), 1u);

    // The handler destroys the entity again while its destruction is under way. If that ran to the
    // end twice, World would note the entity as spare twice and later hand one object out as two.
    world.OnEntityWillBeDestory.Add([](IContex&, Entity& dying) { dying.Destory(); });
    entity.Destory();
    entity.Destory();
    entity.AddComponent(nullptr);
    Set(entity, 1);

    EXPECT_TRUE(entity.FilledSlots().none());
    EXPECT_THAT(TakeErrors(), ElementsAre("已经被摧毁,无法重复删除", "已经被Destory,无法重复",
                                          "Entity已经被销毁，无法添加"));
}

TEST_F(EntityCore, MatchersApplyTheirThreeRules) {
    const Entity& entity = Set(Set(world.CreateEntity(), 1), 5);
    const std::vector<int> none;
    // The entity holds 1 and 5. A rule that was never set asks for nothing, so Match() fits, but
    // an any-rule set with an empty list can't be met by any entity.
    const std::pair<Match, bool> cases[] = {
        {Match(), true},
        {Match::AllOf({1, 5}), true},
        {Match::AllOf({1, 2}), false},
        {Match::AllOf({1}).NoneOf({5}), false},
        {Match::AllOf({1}).AnyOf({2, 5}), true},
        {Match::AllOf({1}).AnyOf({2, 3}), false},
        {Match::CreateAnyOf(none), false},
        {Match::CreateNoneOf(none), true},
    };
    for (const auto& row : cases) EXPECT_EQ(row.first.Matches(entity), row.second) << &row - cases;

    EXPECT_TRUE(entity.HasComponents(none) && entity.HasComponents(std::array{1, 5}));
    EXPECT_FALSE(entity.HasAnyComponent(none) || entity.HasComponents(std::array{1, 2}));
    EXPECT_TRUE(entity.HasAnyComponent(std::array{2, 5}));
}

TEST_F(EntityCore, EqualMatchersShareOneGroup) {
    struct Derived : Match {};
    int created = 0;
    world.OnGroupCreate.Add([&](IContex&, IEntityGroup&) { ++created; });

    // Order and repeats don't count: 3, 1, 3 becomes 1, 3 and finds the same group.
    Match matcher = Match::AllOf({3, 1, 3});
    Group& group = world.GetGroup(matcher);
    EXPECT_EQ(&group, &world.GetGroup(Match::AllOf({1, 3})));
    EXPECT_EQ(created, 1);

    // NoneOf changes the matcher itself, so it now asks for a different group and lists 2 among
    // its ids.
    EXPECT_NE(&group, &world.GetGroup(matcher.NoneOf({2})));
    EXPECT_THAT(matcher.Indexs(), ElementsAre(1, 2, 3));
    // A rule that was never set and one set with an empty list are different keys, and so are
    // matchers of different classes.
    EXPECT_NE(&world.GetGroup(Match()), &world.GetGroup(Match::AllOf(std::vector<int>())));
    EXPECT_NE(&world.GetGroup(Match()), &world.GetGroup(Derived()));
    EXPECT_FALSE(Match().Equals(Derived()));

    // Each id times 3 is mixed in by exclusive or, then the count times 53: 0 ^ 3 ^ 6 is 5, and 5
    // ^ 106 is 111. In the next line INT_MAX times 2 has to wrap to -2.
    EXPECT_EQ(IndexCore::ApplyHash(0, std::vector{1, 2}, 3, 53), 111);
    EXPECT_EQ(IndexCore::ApplyHash(0, std::vector{INT_MAX}, 2, 0), -2);
}

TEST_F(EntityCore, MatchersCanBeBuiltFromMatchersOfOneId) {
    const std::array parts{Match::AllOf({4}), Match::AllOf({2})};
    EXPECT_TRUE(Match::AllOf(parts).Equals(Match::AllOf({2, 4})));
    // The static functions sort the ids, while the chained AnyOf keeps 4 before 2, and equality
    // compares the lists as they stand.
    EXPECT_FALSE(Match().AnyOf(parts).Equals(Match::CreateAnyOf({2, 4}))) << "chaining keeps the order";

    // A part with two ids is logged and leaves a 0 in its place, so the result asks for kind 0
    // although no part named it.
    EXPECT_THAT(Match::AllOf(std::array{Match::AllOf({1, 2}), Match::AllOf({6})}).Indexs(),
                ElementsAre(0, 6));
    EXPECT_THAT(TakeErrors(), ElementsAre("只能添加Index长度为1的Matcher"));
}

TEST_F(EntityCore, AReplaceGoesThroughTheGroupsOneAfterTheOther) {
    Watch("G1", Match::AllOf({4}));
    Watch("G2", Match::AllOf({4, 7}));
    Watch("G3", Match::AllOf({4}).NoneOf({7}));
    Entity& entity = world.CreateEntity();

    Set(entity, 4, 1);
    EXPECT_THAT(TakeTrace(), ElementsAre("G1 add 1", "G3 add 1"));
    Set(entity, 7, 9);
    // The events carry the component that caused the change, here the 9 of kind 7, even for G3,
    // which is left because of it.
    EXPECT_THAT(TakeTrace(), ElementsAre("G2 add 9", "G3 remove 9"));
    Set(entity, 4, 2);
    // A replace is told as remove, add and update, all for one group before the next group starts.
    // G3 stays silent because the entity left it when kind 7 arrived.
    EXPECT_THAT(TakeTrace(), ElementsAre("G1 remove 1", "G1 add 2", "G1 update 1>2", "G2 remove 1",
                                         "G2 add 2", "G2 update 1>2"));
}

TEST_F(EntityCore, EveryGroupAndItsHandlersAreSettledBeforeAnyHandlerRuns) {
    Group& first = world.GetGroup(Match::AllOf({1}));
    Group& second = Watch("second", Match::AllOf({1}).NoneOf({2}));
    // The first group's handler already sees the entity in the second group. Clearing the second
    // group's handlers here comes too late for this event, since they were collected before any
    // handler ran.
    first.OnEntityAdd.Add([&](Group&, Entity&, const IComponent&) {
        trace.push_back(fmt::format("second holds {}", second.Count()));
        second.OnEntityAdd.Clear();
    });

    Set(world.CreateEntity(), 1, 5);

    EXPECT_THAT(trace, ElementsAre("second holds 1", "second add 5"));
}

TEST_F(EntityCore, HandlersMayReenterTheContext) {
    Group& first = world.GetGroup(Match::AllOf({1}));
    Watch("outer", Match::AllOf({1}).NoneOf({3}));
    Watch("inner", Match::AllOf({2}));
    first.OnEntityAdd.Add([&](Group&, Entity&, const IComponent&) {
        // These requests make new groups while the context is still serving the outer event, so
        // its group lists grow in the middle of the work.
        for (int id = 0; id < kKinds; ++id) world.GetGroup(Match::AllOf({1}).AnyOf({id}));
        // Kind 2 doesn't concern the first group, so this handler isn't called again from within.
        // The inner entity's events finish before the outer event goes on.
        Set(world.CreateEntity(), 2, 20).Destory();
    });

    Entity& entity = Set(world.CreateEntity(), 1, 10);

    EXPECT_THAT(trace, ElementsAre("inner add 20", "inner remove 20", "outer add 10"));
    EXPECT_EQ(world.GetGroup(Match::AllOf({1}).AnyOf({1})).GetSingleEntity(), &entity);
}

TEST_F(EntityCore, DestructionStripsTheSlotsInOrderBetweenTheTwoContextEvents) {
    Entity& entity = Set(Set(world.CreateEntity(), 7, 70), 3, 30);
    Watch("seven", Match::AllOf({7}));
    Watch("three", Match::AllOf({3}));
    // Slot 3 is emptied before slot 7, so for a moment the dying entity would fit this matcher.
    // The trace has no line from it because a dying entity mustn't join groups.
    Watch("never joined", Match::AllOf({7}).NoneOf({3}));
    const auto note = [this](IContex&, Entity& dying) {
        trace.push_back(fmt::format("enabled {}, holds {}", dying.IsEnabled(), dying.FilledSlots().count()));
    };
    world.OnEntityWillBeDestory.Add(note);
    world.OnEntityDestroy.Add(note);

    entity.Destory();

    EXPECT_THAT(trace, ElementsAre("enabled true, holds 2", "three remove 30", "seven remove 70",
                                   "enabled false, holds 0"));
    // Handlers left on the entity would otherwise be inherited by whoever is given the same object
    // next.
    EXPECT_TRUE(entity.OnComponentAdd.Empty());
}

TEST_F(EntityCore, ResetEmptiesTheGroupsAndRestartsTheIds) {
    World fromFive(5);
    Group& group = fromFive.GetGroup(Match::AllOf({0}));
    for (int i = 0; i < 3; ++i) Set(fromFive.CreateEntity(), 0);
    EXPECT_THAT(Ids(group), ElementsAre(5, 6, 7));
    EXPECT_EQ(group.GetSingleEntity(), nullptr);
    EXPECT_EQ(CollectionExtension::SingleEntity(group), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("存在1个以上的Entity", "元素只能有一个"));

    fromFive.Reset();

    EXPECT_EQ(group.Count(), 0);
    Set(fromFive.CreateEntity(), 0);
    // Numbering starts again at 0, not at the 5 the context was built with, and the group from
    // before the reset takes in the new entity.
    EXPECT_EQ(CollectionExtension::SingleEntity(group)->CreateID(), 0);
}

TEST_F(EntityCore, ASnapshotOutlivesChangesThatALiveWalkRefuses) {
    Group& group = world.GetGroup(Match::AllOf({0}));
    for (int i = 0; i < 3; ++i) Set(world.CreateEntity(), 0);
    const auto before = group.GetEntitys();
    Set(*before[0], 0);
    // Equal begin() values mean that both snapshots share one array, so only a change of
    // membership costs a new one.
    EXPECT_EQ(group.GetEntitys().begin(), before.begin()) << "a replace keeps the array";

    const auto removeWhileWalking = [&] {
        // The first removal goes through and the next step of the walk throws, which leaves two of
        // the three members.
        for (Entity* entity : group) entity->RemoveComponent(0);
    };
    EXPECT_THROW(removeWhileWalking(), std::logic_error);

    EXPECT_EQ(group.GetEntitys().size(), 2u);
    EXPECT_THAT(Ids(before), ElementsAre(0, 1, 2));
}

TEST_F(EntityCore, CollectorsGatherWhatTheyListenFor) {
    const auto added = world.CreateCollector(Match::AllOf({3}), EntityGroupEvent::Add);
    const auto removed = world.CreateCollector(Match::AllOf({3}), EntityGroupEvent::Remove);
    const auto either = world.CreateCollector(
        {{Match::AllOf({3}), EntityGroupEvent::AddOrRemove}, {Match::AllOf({4}), EntityGroupEvent::Add}});
    // The three digits are the counts of added, removed and either, in that order. Taking them
    // clears the collectors, so each string covers only the change just made.
    const auto take = [&] {
        std::string counts;
        for (auto* collector : {added.get(), removed.get(), either.get()}) {
            counts += std::to_string(collector->Count());
            collector->ClearCollectedEntities();
        }
        return counts;
    };
    Entity& entity = Set(world.CreateEntity(), 3);
    EXPECT_EQ(take(), "101");
    Set(entity, 3);
    // A replace counts as both a remove and an add, but either still holds the entity only once.
    EXPECT_EQ(take(), "111");
    Set(entity, 4);
    EXPECT_EQ(take(), "001");
    entity.Destory();
    EXPECT_EQ(take(), "011");
    // The destroyed entity holds nothing, which suits a collector waiting for removals but not one
    // waiting for additions. For either, it is the AddOrRemove entry that accepts it.
    EXPECT_TRUE(removed->IsMatch(entity) && either->IsMatch(entity) && !added->IsMatch(entity));

    // The collector was active from the start. If a second Activate hooked it up twice, one
    // Deactiveate would leave a handler behind and the first digit below would be 1.
    added->Activate();
    added->Deactiveate();
    Set(world.CreateEntity(), 3);
    EXPECT_EQ(take(), "001");
}

TEST_F(EntityCore, ACollectorWithUnevenListsGathersNothing) {
    Group& group = world.GetGroup(Match::AllOf({0}));
    // Two groups with a single event can't be paired, so the collector logs the mismatch and stays
    // empty even though the entity fits.
    Collector<Entity> collector({&group, &group}, {EntityGroupEvent::Add});
    collector.Activate();
    Set(world.CreateEntity(), 0);

    EXPECT_EQ(collector.Count(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre("Group的长度不等于GroupEvent的长度"));
}

TEST_F(EntityCore, ACollectorSurvivesReusedEntitiesAndItsContext) {
    auto shortLived = std::make_unique<World>();
    const auto collector = shortLived->CreateCollector(Match::AllOf({0}), EntityGroupEvent::Add);
    Set(shortLived->CreateEntity(), 0).Destory();
    Set(shortLived->CreateEntity(), 0);

    // Both lives used the same object, so it is held once and shows its present id, 1.
    EXPECT_THAT(Ids(collector->GetCollectedEntities<IEntity>()), ElementsAre(1));
    // Ends the context before the collector, the reverse of the order in which the locals would
    // go. The collector's own destruction then has to manage without the context.
    shortLived.reset();
}

// Gathers entities that gain or replace kind 0 and passes each batch to the action it was given.
class Reaction : public ReactiveSystem<Entity> {
public:
    using Action = std::function<void(std::span<Entity* const>)>;

    Reaction(World& world, Action action)
        : ReactiveSystem(world.CreateCollector(Match::AllOf({0}), EntityGroupEvent::Add)),
          m_action(std::move(action)) {}

private:
    void Execute(std::span<Entity* const> entitys) override { m_action(entitys); }

    Action m_action;
};

TEST_F(EntityCore, AReactiveSystemGetsEachSurvivorOnceAndItsOwnChangesNextTime) {
    std::vector<std::vector<int>> passes;
    Reaction system(world, [&](std::span<Entity* const> entities) {
        passes.push_back(Ids(entities));
        // The batch is cleared from the collector before the action runs, so this replace is kept
        // for the next pass and doesn't get lost.
        if (passes.size() == 1) Set(*entities.back(), 0);
        if (passes.size() == 2) throw std::runtime_error("failed");
    });
    Set(Set(world.CreateEntity(), 0), 0);
    Entity& doomed = Set(world.CreateEntity(), 0);
    Set(world.CreateEntity(), 0);
    doomed.Destory();

    system.Update();
    EXPECT_THROW(system.Update(), std::runtime_error);
    // This entity no longer fits when the pass begins, and the batch of the failed pass isn't
    // repeated. With nothing left the action isn't called, so two passes remain.
    Set(world.CreateEntity(), 0).RemoveComponent(0);
    system.Update();

    EXPECT_THAT(passes, ElementsAre(ElementsAre(0, 2), ElementsAre(2)));
}

TEST_F(EntityCore, FeaturesRunTheirPhasesInOrderAndNest) {
    struct Phases : IInitSytstem, IClearupSystem, IDestorySystem {
        explicit Phases(Trace& trace) : Calls(trace) {}
        void OnInit() override { Calls.push_back("init"); }
        void Clearup() override { Calls.push_back("clean up"); }
        void OnDestroy() override { Calls.push_back("destroy"); }
        Trace& Calls;
    };
    auto inner = std::make_unique<Feature>();
    inner->AddSystem(std::make_unique<Phases>(trace));
    Feature outer;
    outer.AddSystem(std::move(inner))
        .AddSystem(nullptr)
        .AddSystem(std::make_unique<Reaction>(world, [&](auto) {
            trace.push_back("react");
            // The appended system still runs in the update that added it. It has to come before
            // the next line, since its collector hears only of changes made after it exists.
            outer.AddSystem(std::make_unique<Reaction>(world, [&](auto) { trace.push_back("appended"); }));
            Set(world.CreateEntity(), 0);
        }));

    outer.OnInit();
    Set(world.CreateEntity(), 0);
    // Drops what the reaction has gathered so far, so the update that follows has nothing to do.
    outer.Clear();
    outer.Update();
    outer.Clearup();
    Set(world.CreateEntity(), 0);
    outer.Update();
    // The appended reaction and the first one would have work left from the entity made in the
    // action, but after this they stay silent.
    outer.RemoveAll();
    outer.Update();
    outer.OnDestroy();

    EXPECT_THAT(trace, ElementsAre("init", "clean up", "react", "appended", "destroy"));
}

TEST_F(EntityCore, ASingleIndexKeepsAKeyForItsFirstHolder) {
    Entity& first = Set(world.CreateEntity(), 0, 7);
    SingleEntityIndex<Entity, int> index("ids", world.GetGroup(Match::AllOf({0})), KeyOf);

    // The second holder of key 7 is refused and logged. Its destruction mustn't take the key away
    // from the first holder.
    Set(world.CreateEntity(), 0, 7).Destory();
    EXPECT_THAT(TakeErrors(), ElementsAre("Key=>7已包含"));
    EXPECT_EQ(index.GetEntity(7), &first);

    Set(first, 0, 8);
    EXPECT_EQ(index.GetEntity(7), nullptr);
    EXPECT_EQ(index.GetEntity(8), &first);

    // Switching the index off also drops the keys it holds, and later changes no longer reach it.
    index.Deactivate();
    Set(first, 0, 8);
    EXPECT_EQ(index.GetEntity(8), nullptr);
}

TEST_F(EntityCore, AContextKeepsTheFirstIndexOfAName) {
    using Index = EntityIndex<Entity, int>;
    Group& group = world.GetGroup(Match::AllOf({0}));
    world.AddEntityIndex(
        std::make_unique<Index>("both signs", group, [](const Entity&, const IComponent* com) {
            // One entity may be filed under several keys: 4 puts it under 4 and -4.
            return std::vector{NumberOf(*com), -NumberOf(*com)};
        }));
    world.AddEntityIndex(std::make_unique<Index>("both signs", group, KeyOf));
    // The set is fetched before any entity has the key and has to fill up later. Had the second
    // index taken over the name, -4 would stay empty, as KeyOf gives only 4.
    const auto& negative = dynamic_cast<Index&>(*world.GetEntityIndex("both signs")).GetEntities(-4);

    Set(world.CreateEntity(), 0, 4);

    EXPECT_EQ(negative.Count(), 1);
    EXPECT_EQ(world.GetEntityIndex("other"), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre("both signs已包含", "other不存在"));
}

// Plays random changes, checks every set against a recount after each, and gives the orders that were seen.
std::vector<std::vector<int>> PlayRandomChanges() {
    using Rule = std::function<bool(const Entity&)>;
    World world;
    // The rules read the slots directly and don't use a matcher, so an error in the matchers can't
    // hide in the recount.
    const std::pair<Group*, Rule> groups[] = {
        {&world.GetGroup(Match::AllOf({0, 1})), [](auto& e) { return e.GetBaseCom(0) && e.GetBaseCom(1); }},
        {&world.GetGroup(Match::AllOf({1}).NoneOf({2, 3})),
         [](auto& e) { return e.GetBaseCom(1) && !e.GetBaseCom(2) && !e.GetBaseCom(3); }},
        {&world.GetGroup(Match::CreateAnyOf({0, 3})),
         [](auto& e) { return e.GetBaseCom(0) || e.GetBaseCom(3); }},
    };
    EntityIndex<Entity, int> byRest("rest", world.GetGroup(Match::AllOf({0})),
                                    [](const Entity& e, const IComponent* com) { return KeyOf(e, com) % 3; });
    // The numbers are step counts and so never repeat, which means that no two entities compete
    // for a key here.
    SingleEntityIndex<Entity, int> byNumber("number", world.GetGroup(Match::AllOf({0})), KeyOf);

    std::vector<Entity*> living;
    std::vector<std::vector<int>> orders;
    // Multisets make an entity listed twice count as an error. The order itself isn't judged here
    // but stored for the comparison of the two runs.
    const auto check = [&](const auto& members, const Rule& rule) {
        std::multiset<int> expected;
        for (const Entity* entity : living) {
            if (rule(*entity)) expected.insert(static_cast<int>(entity->CreateID()));
        }
        const std::vector<int>& actual = orders.emplace_back(Ids(members));
        EXPECT_EQ(std::multiset<int>(actual.begin(), actual.end()), expected);
    };

    platform::Random random(7);
    for (int step = 1; step <= 3000 && !testing::Test::HasFailure(); ++step) {
        if (living.empty() || random.Chance(0.12f)) living.push_back(&world.CreateEntity());
        Entity& entity = *living[random.Range(0, static_cast<int>(living.size()))];
        const int oldKey = entity.HasComponent(0) ? KeyOf(entity, nullptr) : -1;
        // Of the ten values six set a component, three remove one and one destroys the entity.
        const int action = random.Range(0, 10);
        if (action < 6) {
            Set(entity, random.Range(0, 4), step);
        } else if (action < 9) {
            entity.RemoveComponent(random.Range(0, 4));
        } else {
            // The reference stays usable below, because World keeps the object and only marks it
            // as spare.
            entity.Destory();
            std::erase(living, &entity);
        }

        check(world.GetEntitys(), [](auto&) { return true; });
        for (const auto& [group, rule] : groups) check(group->GetEntitys(), rule);
        for (int rest = 0; rest < 3; ++rest) {
            check(byRest.GetEntities(rest),
                  [&](auto& e) { return e.GetBaseCom(0) && KeyOf(e, nullptr) % 3 == rest; });
        }
        const int newKey = entity.HasComponent(0) ? KeyOf(entity, nullptr) : -1;
        // Once the key has changed, the old one must be free. The -1 for an entity without kind 0
        // is never a real key.
        EXPECT_TRUE(newKey == oldKey || !byNumber.GetEntity(oldKey));
        check(world.GetGroup(Match::AllOf({0})),
              [&](auto& e) { return e.GetBaseCom(0) && byNumber.GetEntity(KeyOf(e, nullptr)) == &e; });
    }
    return orders;
}

TEST_F(EntityCore, RandomChangesKeepEveryGroupAndIndexExactAndInARepeatableOrder) {
    const auto first = PlayRandomChanges();
    // The second run has its entities at other addresses, so an order that depended on pointers
    // would be likely to differ.
    EXPECT_TRUE(first == PlayRandomChanges());
}

}  // namespace
}  // namespace Varnel
