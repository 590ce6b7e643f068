/*
 * Checks how an object world files entities by their exact type, notifies create and destroy
 * systems, and walks update systems over its lists, either whole or in slices of a step budget.
 * Most systems here write into one string, so a single comparison shows who ran, on which entity
 * and in what order. The last test covers the scene world, which adds a unique record of a type.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/ObjjData/ObjWorld.h"
#include "Scripts/ObjjData/SceneObjWorld.h"
#include "support/RuntimeTest.h"

namespace ObjE {
namespace {

struct INamed : Implements<> {
    char name = '?';
};
struct ILoud : Implements<INamed> {};
struct IQuiet : Implements<> {};

struct Letter : Implements<INamed> {};
struct Capital : Letter {};
struct Siren : Implements<IQuiet, ILoud> {};
struct Number {
    int value = 0;
};

template <class T>
using Visit = std::function<void(const std::shared_ptr<T>&)>;

// A world takes one system of each class, so Id tells apart systems that handle the same type.
template <class T, template <class> class Base = UpdateSystem, int Id = 0>
struct Walker : Base<T> {
    explicit Walker(Visit<T> action) : visit(std::move(action)) {}
    void OnUpdate(IGroupEnumerable<T> entitys) override {
        for (const auto& entity : entitys) visit(entity);
    }
    Visit<T> visit;
};

template <class T, int Id = 0>
struct Witness : CreateSystem<T>, IDestroy<T> {
    Witness(std::string& out, std::string text) : log(out), label(std::move(text)) {}
    void OnCreate(const std::shared_ptr<T>&) override { log += "+" + label; }
    void OnDestroy(const std::shared_ptr<T>&) override { log += "-" + label; }
    std::string& log;
    std::string label;
};

class ObjectWorld : public support::RuntimeTest {
protected:
    template <class T = Letter>
    std::shared_ptr<T> Add(char name) {
        auto entity = std::make_shared<T>();
        entity->name = name;
        world->CreateEntity(entity);
        return entity;
    }

    void AddLetters(const std::string& names) {
        // letters holds weak pointers, so the world keeps these entities alive and the walks are
        // tested on entities that the fixture does not hold.
        for (const char name : names) letters.push_back(Add(name));
    }

    void AddNumbers(int count) {
        for (int i = 1; i <= count; ++i) world->CreateEntity(std::make_shared<Number>(Number{i}));
    }

    template <class System, class... Args>
    System& Register(Args&&... args) {
        auto system = std::make_unique<System>(std::forward<Args>(args)...);
        // The reference is taken before ownership goes to the world. A second system of the same
        // class is not taken, so do not use the reference then.
        System& registered = *system;
        world->AddSystem(std::move(system));
        return registered;
    }

    Visit<INamed> Recorder() {
        return [this](const auto& entity) { log += entity->name; };
    }

    std::string Update() {
        log.clear();
        world->Update();
        return log;
    }

    std::string Listed() {
        std::string names;
        for (const auto& letter : world->GetAllEntity<Letter>()) names += letter->name;
        return names;
    }

    std::unique_ptr<ObjWorld> world = std::make_unique<ObjWorld>();
    std::vector<std::weak_ptr<Letter>> letters;
    std::string log;
};

TEST_F(ObjectWorld, NoticesGoToTheExactTypeThenToItsInterfacesInTheirStatedOrder) {
    Register<Witness<INamed>>(log, "named");
    Register<Witness<ILoud>>(log, "loud");
    Register<Witness<IQuiet>>(log, "quiet");
    Register<Witness<Siren>>(log, "siren");
    Register<Witness<Siren>>(log, "duplicate");

    // Held as INamed, the entity is still filed and destroyed as a Siren, its real type. The
    // second Witness of Siren leaves no trace because its class is already there; the order of
    // registration, loud before quiet, plays no part.
    const std::shared_ptr<INamed> siren = Add<Siren>('S');
    world->DestroyEntity(siren);

    EXPECT_EQ(log, "+siren+quiet+loud+named-siren-quiet-loud-named");
    EXPECT_TRUE(world->GetAllEntity<Siren>().empty());
}

TEST_F(ObjectWorld, BaseClassesAndInterfacesAreNotExactTypes) {
    Register<Witness<Letter>>(log, "letter");
    Register<Witness<INamed>>(log, "named");
    const auto capital = Add<Capital>('A');

    EXPECT_EQ(log, "+named");
    EXPECT_EQ(Listed(), "");
    EXPECT_TRUE(world->GetAllEntity<INamed>().empty());
    std::shared_ptr<Letter> first = capital;
    EXPECT_FALSE(world->TryGetFirstEntity(first));
    EXPECT_EQ(first, nullptr);
    EXPECT_THROW(world->CreateEntity<Letter>(capital), std::invalid_argument);
    EXPECT_THROW(world->CreateEntity<Letter>(nullptr), std::invalid_argument);
    EXPECT_THROW(world->DestroyEntity<Letter>(nullptr), std::invalid_argument);
}

TEST_F(ObjectWorld, RepeatedCreationAndDestructionNotifyAgainButLeaveTheListAlone) {
    Register<Witness<Letter>>(log, "L");
    world->DestroyEntity(std::make_shared<Letter>());
    EXPECT_EQ(log, "") << "no list of the type exists yet";

    const auto a = Add('A');
    Add('B');
    world->CreateEntity(a);
    EXPECT_EQ(Listed(), "AB");
    // The second removal finds nothing in the list and still notifies.
    world->DestroyEntity(a);
    world->DestroyEntity(a);
    EXPECT_EQ(Listed(), "B");
    EXPECT_EQ(log, "+L+L+L-L-L");
}

TEST_F(ObjectWorld, AGroupMadeAfterAListIsNotifiedButNeverWalksIt) {
    // The Letter list exists before a system asks for INamed, so the INamed group never takes it
    // in. The Capital list is made afterwards and is walked, which leaves C alone.
    Add('A');
    Register<Witness<INamed>>(log, "named");
    Register<Walker<INamed>>(Recorder());
    Add('B');
    EXPECT_EQ(log, "+named");

    Add<Capital>('C');
    EXPECT_EQ(Update(), "C");
}

TEST_F(ObjectWorld, BulkRemovalRunsNoDestroySystem) {
    AddLetters("ABCD");
    Register<Witness<Letter>>(log, "L");

    EXPECT_EQ(world->RemoveAllEntity<Letter>([](const Letter& it) { return it.name != 'C'; }), 3);
    EXPECT_EQ(world->RemoveAllEntity<Number>([](const Number&) { return true; }), 0);
    EXPECT_EQ(Listed(), "C");
    world->ClearAllEntity();
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(log, "");
}

TEST_F(ObjectWorld, AFailingSystemCostsOnlyTheRestOfItsGroup) {
    Register<Walker<Letter>>([](const auto&) { throw std::runtime_error("out of ink"); });
    Register<Walker<Letter, UpdateSystem, 1>>([this](const auto&) { log += "!"; });
    Register<Walker<INamed>>(Recorder());
    AddLetters("AB");

    // The first system throws at A, so the second Letter system, which would log an exclamation
    // mark, is skipped, while the INamed group still runs. The single error shows that the failed
    // walk did not go on to B.
    EXPECT_EQ(Update(), "AB");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"out of ink"});
}

TEST_F(ObjectWorld, AWalkSurvivesWhatItsSystemDoesToTheList) {
    struct Case {
        char standingOn;
        std::function<void()> action;
        std::string expected;
    };
    const auto destroy = [this](int index) { world->DestroyEntity(letters[index].lock()); };
    const std::vector<Case> cases = {
        {'A', [&] { destroy(0); }, "ABC"},
        {'B', [&] { destroy(1); }, "ABC"},
        {'B', [&] { destroy(2); }, "AB"},
        {'B', [&] { destroy(1), destroy(0); }, "ABC"},
        {'C', [&] { Add('D'); }, "ABCD"},
        {'A', [&] { Add<Capital>('X'); }, "ABCX"},
        {'B', [&] { world->ClearAllEntity(); }, "AB"},
        // A snapshot takes over the repairs, so the walk ends where it loses its entity.
        {'B', [&] { Listed(), destroy(1); }, "AB"},
    };
    for (const Case& row : cases) {
        // A fresh world for each row, as a second Walker of the same class would not be taken.
        // letters is emptied so that the indexes 0 to 2 name this row's A, B and C.
        world = std::make_unique<ObjWorld>();
        letters.clear();
        Register<Walker<INamed>>([&](const auto& entity) {
            if (entity->name == row.standingOn) row.action();
            // Logged after the action: a destroyed entity must stay alive until the system is done
            // with it.
            log += entity->name;
        });
        AddLetters("ABC");
        EXPECT_EQ(Update(), row.expected) << "case " << &row - cases.data();
    }
}

TEST_F(ObjectWorld, TheNextSystemResumesAWalkThatWasLeftEarly) {
    struct StopsAtB : UpdateSystem<INamed> {
        void OnUpdate(IGroupEnumerable<INamed> entitys) override {
            for (const auto& entity : entitys) {
                if (entity->name == 'B') return;
            }
        }
    };
    Register<StopsAtB>();
    Register<Walker<INamed>>(Recorder());
    Register<Walker<INamed, UpdateSystem, 1>>(Recorder());
    AddLetters("ABC");

    // The systems of a group share one walk. The first leaves it standing on B, the second goes on
    // from there with BC and ends it, and the third starts again with ABC.
    EXPECT_EQ(Update(), "BCABC");
}

TEST_F(ObjectWorld, ASweepThatExhaustsTheBudgetContinuesInTheNextUpdate) {
    std::vector<int> seen;
    Register<Walker<Number, AsynUpdateSystem>>([&](const auto& number) { seen.push_back(number->value); });
    world->Update();
    AddNumbers(1000);

    world->Update();
    // The budget is 300 steps and the sweep stops at the step that exceeds it, hence 301. The next
    // update goes on with number 302, at index 301.
    EXPECT_EQ(seen.size(), 301U);
    EXPECT_EQ(world->CurrentGhz, 301);
    world->Update();
    EXPECT_EQ(seen.at(301), 302);
}

TEST_F(ObjectWorld, TimeSlicedSystemsTakeTurnsBySharesAndSweepOncePerUpdate) {
    world->GHz = 100;
    Register<Walker<INamed, AsynUpdateSystem>>(Recorder()).SetPriority(2);
    Register<Walker<Number, AsynUpdateSystem>>([this](const auto& n) {
        log += std::to_string(n->value);
    }).SetPriority(1);
    // Set after the systems, because adding them raises the total. The shares are 100 * 2 / 100 =
    // 2 and 1. The steps are AB, 1, CD, 2, then E with the end of the letters, then the end of the
    // numbers: 2 + 1 + 2 + 1 + 2 + 1 = 9.
    world->TotalPriority = 100;
    world->Update();
    AddLetters("ABCDE");
    AddNumbers(2);

    EXPECT_EQ(Update(), "AB1CD2E");
    EXPECT_EQ(world->CurrentGhz, 9) << "finding the end of a list is a step too";
    EXPECT_EQ(Update(), "AB1CD2E");
}

TEST_F(ObjectWorld, ASystemAddedAfterTheFirstUpdateKeepsTheLargeShare) {
    world->TotalPriority = 10000;
    world->Update();
    Register<Walker<INamed, AsynUpdateSystem>>(Recorder());
    Register<Walker<Number, AsynUpdateSystem>>([this](const auto&) { log += '.'; });
    AddLetters("ABC");
    AddNumbers(1);

    // The two systems add 5 each to the total. A share worked out from 10010 would be the least
    // one, 1, and the dot would come right after A.
    EXPECT_EQ(Update(), "ABC.");
    EXPECT_EQ(world->TotalPriority, 10010);
}

TEST_F(ObjectWorld, ClearingDropsAnOpenSweep) {
    world->GHz = 1;
    Register<Walker<INamed, AsynUpdateSystem>>(Recorder());
    AddLetters("ABCD");
    // With a budget of 1 the sweep stops at its second step. After the clearing it starts at X.
    EXPECT_EQ(Update(), "AB");

    world->ClearAllEntity();
    AddLetters("XYZ");
    EXPECT_EQ(Update(), "XY");
}

TEST_F(ObjectWorld, SharesFollowPrioritiesWithinOneAndTheBudget) {
    const struct {
        int priority, total, share;
    } cases[] = {{5, 6, 250},  {1, 6, 50},  {3, 7, 128}, {4, 7, 171},
                 {1, 1000, 1}, {9, 3, 300}, {5, 0, 1},   {-2, 4, 1}};
    // The share is 300 * priority / total, cut to a whole number and held between 1 and 300: 3 of
    // 7 gives 128.57 and so 128, 9 of 3 stops at 300, and a total of 0 or a negative priority
    // gives 1.
    for (const auto& row : cases) {
        world->TotalPriority = row.total;
        EXPECT_EQ(world->GetPriorityGhzCount(row.priority), row.share) << row.priority << "/" << row.total;
    }
}

TEST_F(ObjectWorld, ASceneWorldKeepsOneWorldAndOneUniqueRecordPerType) {
    SceneObjWorld scene;
    scene.Update();
    scene.AddSystem(std::make_unique<Walker<Number>>(
        [&](const auto& n) { scene.UniqueData<Number>().value += n->value; }));
    scene.CreateEntity(std::make_shared<Number>(Number{4}));
    scene.Update();
    scene.Update();

    // The unique record collects 4 in each of the two updates that have an entity. It is no entity
    // itself, or the walker would add it to its own sum.
    EXPECT_EQ(scene.UniqueData<Number>().value, 8);
}

}  // namespace
}  // namespace ObjE
