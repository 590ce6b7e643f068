/*
 * Tests characters with their AI, contacts, blows and timed modifiers. Characters come from the
 * object pool, each with an AI on a child object that notes what it is told; the tests read and
 * empty these notes. Contacts travel in two stages: stepping the engine fills the queue in
 * CollisionManager, and DeliverContacts then hands each entry to the character it names. Modifiers
 * registered on a character stay as they are, while those applied to it run as copies and report
 * to the registered one of the same key.
 */
#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/runtime/characters/CollisionManager.h"
#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/characters/FpeopleManager.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/machines/FArpgMachine.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "platform/core/types/TypeRegistry.h"
#include "support/engine/EngineTest.h"

namespace Kesmer {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class WatchfulAI : public FBaseAI {
public:
    void InitAI() override { Seen.emplace_back("init"); }
    void ResetData() override { Seen.emplace_back("reset"); }
    void Clear() override { Seen.emplace_back("clear"); }
    // The result is the time in seconds until the next thought; 0 means one in every frame.
    float PlayLogic(float seconds) override {
        ++Thoughts;
        LastSeconds = seconds;
        return Wait;
    }
    bool EnterFB(const Ref<FCBasePeople>& other, const CollisionEvent& event) override {
        return Note("met", other, event);
    }
    bool ExitFB(const Ref<FCBasePeople>& other, const CollisionEvent& event) override {
        return Note("left", other, event);
    }
    bool ListenMessage(FCBasePeople& sender, const std::string& key, const PeopleMessageData&) override {
        Seen.push_back(key + " from " + sender.Object().Name());
        return false;
    }

    Notes Seen;
    int Thoughts = 0;
    float LastSeconds = 0;
    float Wait = 0;

private:
    // The character is empty when the contact was with something else, so the name is taken from
    // the event's object.
    bool Note(const char* what, const Ref<FCBasePeople>& other, const CollisionEvent& event) {
        Seen.push_back(
            fmt::format("{} {} {}", what, other ? "character" : "thing", event.OtherObject->Name()));
        return true;
    }
};

// The registered one takes the damage of those applied to it.
class Burn : public FCharacterDataOf<Burn> {
public:
    Burn(std::string key, int damage, float seconds) : Key(std::move(key)), Damage(damage) {
        // The lifetime in seconds. It counts down on the applied copy and not on this object.
        mTimeDp = seconds;
    }

    std::string GetKey() const override { return Key; }
    void BeginCharacter(FCharacterData& modifier) override { Note("begin", modifier); }
    void LogicCharacter(float, FCharacterData& copy) override { Note("burn", copy); }
    void EndCharacter(FCharacterData& copy) override { Note("end", copy); }

    std::string Key;
    int Damage;
    Notes Seen;

private:
    // The damage serves to tell the copies apart in the notes. The cast to a reference throws
    // std::bad_cast for a modifier of another type.
    void Note(const char* what, FCharacterData& burn) {
        Seen.push_back(fmt::format("{} {}", what, dynamic_cast<Burn&>(burn).Damage));
    }
};

class Characters : public support::EngineTest {
protected:
    Characters() {
        // The type has to be registered before an object that names "WatchfulAI" is created from
        // its resource.
        TypeRegistry::Add<WatchfulAI>();
        // The two kinds differ only in their collider, 2D or 3D, and in the flag that tells the
        // character which one it has.
        const auto write = [this](const std::string& name, const char* box, bool is3D) {
            WriteResource(name + ".object.json", fmt::format(R"({{
                "Components": {{"FCBasePeople": {{"mPeopleAI": "F_AI", "mIs3DBox": {}}}, "{}": {{}}}},
                "Children": [{{"Name": "F_AI", "Components": {{"FCPeopleAI": {{}}, "WatchfulAI": {{}}}}}}]}})",
                                                             is3D, box));
        };
        write("Flat", "BoxCollider2D", false);
        write("Solid", "BoxCollider", true);
    }

    static Ref<FCBasePeople> Make(const std::string& name, Vec3 position = {},
                                  const std::string& kind = "Flat") {
        // The pool may return an object that was used before, so name and position are set every
        // time.
        const Ref<FCBasePeople> people = ZefraManager::PoolObject<FCBasePeople>(kind);
        people->Object().SetName(name);
        people->Object().SetPosition(position);
        return people;
    }

    static WatchfulAI& AI(const Ref<FCBasePeople>& people) { return *people->GetAI<WatchfulAI>(); }
    // Empties the list as it hands it over, so the next call returns only what was noted since.
    static Notes TakeSeen(const Ref<FCBasePeople>& people) { return std::exchange(AI(people).Seen, {}); }

    static void DeliverContacts() {
        // The steps give the physics time to find the contacts; before that the queue has nothing
        // to deliver.
        Step(4);
        // The queue is emptied before the first delivery, so anything added meanwhile waits for
        // the next call and the loop runs over a list that nobody changes.
        for (const CollisionEvent& event : std::exchange(CollisionManager::instance().mCollisionEvent, {})) {
            const auto deliver = event.IsEnter ? &FCBasePeople::CollisionMySelf : &FCBasePeople::ExitMySelf;
            (*event.CollisionPeople0.*deliver)(event.CollisionPeople2, event);
        }
    }
};

TEST_F(Characters, TheAIThinksAtItsOwnPaceWhileTheCharacterIsInPlay) {
    const auto people = Make("Ann");
    FpeopleManager::instance().RegPeople(*people);
    Step(10);
    EXPECT_EQ(AI(people).Thoughts, 10);
    EXPECT_NEAR(AI(people).LastSeconds, kFrame, 0.002);

    people->Object().SetActive(false);
    Step(10);
    EXPECT_EQ(AI(people).Thoughts, 10);
    EXPECT_THAT(FpeopleManager::instance().Peoples(), IsEmpty());

    AI(people).Wait = 1;
    people->Object().SetActive(true);
    StepSeconds(2.5);
    // Ten from before, then one on coming back and one each after about 1 and 2 seconds, which
    // makes 13 within the 2.5 seconds.
    EXPECT_EQ(AI(people).Thoughts, 13);
    // A single "init" shows that switching the object off and on again does not start the AI anew.
    EXPECT_THAT(TakeSeen(people), ElementsAre("init"));
}

TEST_F(Characters, OneFromThePoolIsANewCharacter) {
    const auto first = Make("Ann");
    EXPECT_EQ(first->GetOnlyId(), 1);
    first->RegisterData(std::make_shared<Burn>("fire", 0, 0));
    ZefraManager::DeletObject(first);

    const auto second = Make("Bob");
    // The pool returns the very same object, so whatever differs below was renewed and not
    // created.
    ASSERT_EQ(second, first);
    EXPECT_EQ(second->GetOnlyId(), 2);
    EXPECT_EQ(second->mStateMachine->GetCharacterData("fire"), nullptr);
    EXPECT_EQ(std::any_cast<Ref<FCBasePeople>>(second->mArpgMachine->mDataBuff.at("FBasePeople")), second);
    // The first "init" belongs to Ann. The other three come from giving the object back and taking
    // it out again.
    EXPECT_THAT(TakeSeen(second), ElementsAre("init", "clear", "reset", "init"));
    Step();
    // A second thought here would mean that the timer of the earlier life was still running.
    EXPECT_EQ(AI(second).Thoughts, 1);
}

TEST_F(Characters, NoneComesIntoPlayWhileTheLibraryIsNotRunning) {
    // Takes the engine object away. A character created afterwards keeps the id 0, is not listed
    // and refuses modifiers with an exception.
    ZefraManager::Engine()->Object().Destroy();
    Step();
    const auto people = Spawn<FCBasePeople>();
    EXPECT_EQ(people->GetOnlyId(), 0);
    EXPECT_THAT(FpeopleManager::instance().Peoples(), IsEmpty());
    EXPECT_THROW(people->RegisterData(std::make_shared<Burn>("fire", 0, 0)), std::logic_error);
}

TEST_F(Characters, MessagesReachTheReceiversAI) {
    const auto ann = Make("Ann");
    const auto bob = Make("Bob");
    ann->mChildPeoples = {bob};
    EXPECT_FALSE(ann->SentPeopleMessage(*bob, "hello"));
    // The child is looked up by its object's name, "Bob". An unknown name gives an empty result,
    // while an AI of the wrong type throws.
    ann->GetChildAI<WatchfulAI>("Bob")->SentMessage(*ann, "again");
    EXPECT_THAT(TakeSeen(bob), ElementsAre("init", "hello from Ann", "again from Ann"));

    EXPECT_FALSE(ann->GetChildAI<WatchfulAI>("Cid"));
    class OtherAI : public FBaseAI {};
    EXPECT_THROW(ann->GetAI<OtherAI>(), std::bad_cast);
}

TEST_F(Characters, AContactOfTwoIsQueuedOnceForTheLaterOne) {
    for (const char* kind : {"Flat", "Solid"}) {
        SCOPED_TRACE(kind);
        const auto ann = Make("Ann", {}, kind);
        // The boxes are one unit wide, so half a unit apart they overlap from the start.
        const auto bob = Make("Bob", {0.5f, 0, 0}, kind);
        DeliverContacts();
        // Switching Bob off ends the contact. The notice still goes to him, and Ann hears of
        // neither the beginning nor the end.
        bob->Object().SetActive(false);
        DeliverContacts();
        EXPECT_THAT(TakeSeen(ann), ElementsAre("init"));
        EXPECT_THAT(TakeSeen(bob), ElementsAre("init", "met character Ann", "left character Ann"));
    }
}

TEST_F(Characters, OtherThingsAreNoticedOnlyOnRequest) {
    // These boxes end at -0.3 and begin at 0.3, so they miss each other, but both overlap the
    // trap, which reaches from -0.5 to 0.5.
    const auto ann = Make("Ann", {-0.8f, 0, 0});
    const auto bob = Make("Bob", {0.8f, 0, 0});
    bob->mIsColliderBox = true;
    Spawn<BoxCollider2D>("Trap")->IsTrigger = true;
    DeliverContacts();
    EXPECT_THAT(TakeSeen(ann), ElementsAre("init"));
    EXPECT_THAT(TakeSeen(bob), ElementsAre("init", "met thing Trap"));
}

TEST_F(Characters, ABlowLandsOnTheNearSideOfTheTargetsBox) {
    const auto ann = Make("Ann");
    const auto bob = Make("Bob", {4, 2, 7});
    Spawn<BoxCollider2D>("Between")->Object().SetPosition({2, 0, 0});
    bob->Object().SetLocalScale(Vec3(2));
    bob->getBoxCollder()->Offset = {0, -1};
    // Scale 2 makes the box 2 wide, so its near side is at 4 - 1 = 3. The offset becomes -2 and
    // brings the height from 2 to 0. Bob's depth of 7 does not count, nor does the box standing
    // between them.
    EXPECT_EQ(ann->ComputeHitPos(*bob), Vec3(3, 0, 0));
    bob->getBoxCollder()->SetEnabled(false);
    EXPECT_EQ(ann->ComputeHitPos(*bob), Vec3(4, 0, 0));
    // An attacker with a 3D box gets the zero vector.
    EXPECT_EQ(Make("Cid", {1, 1, 1}, "Solid")->ComputeHitPos(*bob), Vec3(0));
}

TEST_F(Characters, ModifiersRunAsCopiesLatestFirstUntilTheirTimeIsBelowZero) {
    const auto ann = Make("Ann");
    const auto bob = Make("Bob");
    const auto skin = std::make_shared<Burn>("fire", 0, 0);
    const auto torch = std::make_shared<Burn>("fire", 1, 0.25f);
    ann->RegisterData(skin);
    // Ann has registered nothing under "acid", so this one leaves no trace in her notes.
    bob->RegisterData(std::make_shared<Burn>("acid", 9, 9));
    bob->RegisterData(torch);
    ann->InfluenceMachine(*bob);
    ann->InfluenceMachine(std::make_shared<Burn>("fire", 2, 0.1f));

    ann->CallPlayMachine = [&](Timer_Logic&) { skin->Seen.emplace_back("|"); };
    // Returning 0 makes the timer call again in the next frame, so each of the three steps runs
    // the modifiers once.
    Timer_Logic::SetTimer(
        [&](Timer_Logic& timer) {
            ann->PlayMachine(timer);
            return 0.0f;
        },
        0, ann);
    Step(3, 0.25);
    // In the first step the latest goes from 0.1 to -0.15 and ends, while the other reaches
    // exactly 0 and stays. It falls to -0.25 in the second step and ends there. The third has
    // nothing left but the mark from CallPlayMachine.
    EXPECT_THAT(skin->Seen, ElementsAre("begin 1", "begin 2", "burn 2", "end 2", "burn 1", "|", "burn 1",
                                        "end 1", "|", "|"));
    // Only the copy has counted down; the registered one can be applied again with its full time.
    EXPECT_EQ(torch->mTimeDp, 0.25f);
}

TEST_F(Characters, LayerNumbersWrapAround) {
    const auto people = Make("Ann");
    // 33 wraps to layer 1, which joins layer 0 that was already set. With true instead of false
    // the new layer, here -1 as 31, replaces the others.
    EXPECT_EQ(people->SetLayMask(33, false), 0b11);
    people->SetLayMask(-1, true);
    EXPECT_TRUE(people->IsHaveLay(31));
    EXPECT_FALSE(people->IsHaveSameLayMask(0b11));
    // 34 wraps to layer 2, so bit 2 is cleared from 0b111.
    EXPECT_EQ(FCBasePeople::DeleteLayMask(34, 0b111), 0b011);
}

}  // namespace
}  // namespace Kesmer
