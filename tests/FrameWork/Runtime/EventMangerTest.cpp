/*
 * Checks how the event bus orders, refuses, drops and removes listeners. The tests let listeners
 * append marks to one string, so a result such as "245" shows both who was called and in what
 * order.
 */
#include <stdexcept>

#include <gmock/gmock.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "platform/scene/SceneObject.h"
#include "support/RuntimeTest.h"

namespace Game {
namespace {

using platform::Delegate;
using platform::SceneObject;
using testing::ElementsAre;

class EventBus : public support::RuntimeTest {
public:
    void Hear(ShowTipEvent tip) { m_heard += tip.Tip; }

protected:
    static EventManger& Bus() { return EventManger::Instance(); }

    Delegate<ShowTipEvent> Says(char mark) {
        return [this, mark](const ShowTipEvent&) { m_heard += mark; };
    }
    std::string Raise() {
        Bus().Excute(ShowTipEvent{"t"});
        // Emptying the string here makes the next result cover one dispatch alone.
        return std::exchange(m_heard, {});
    }

private:
    std::string m_heard;
};

TEST_F(EventBus, CallsListenersInOrderEachWithItsOwnCopy) {
    EXPECT_EQ(Raise(), "");
    // Changes its own copy; the later listener must still add "t", not "changed".
    Bus().Register<ShowTipEvent>([](ShowTipEvent tip) { tip.Tip = "changed"; });
    Bus().Register(*SceneObject::Create("Owner"), Says('a'));
    Bus().Register<ShowTipEvent>({this, &EventBus::Hear});
    Bus().Register<DayRefreshEvent>([](DayRefreshEvent) { FAIL(); });
    EXPECT_EQ(Raise(), "at");
}

TEST_F(EventBus, ListenersOfDestroyedObjectsDoNotPileUpWhileNothingIsSent) {
    const auto asleep = SceneObject::Create("Asleep");
    Bus().Register(*asleep, Says('a'));
    asleep->SetActive(false);
    for (int i = 0; i < 5; ++i) {
        const auto owner = SceneObject::Create("Owner");
        Bus().Register(*owner, Says('b'));
        owner->Destroy();
        Step();
    }
    // One entry is the sleeper's; at most one may remain of the five destroyed owners.
    EXPECT_LE(Bus().ListenerCount(), 2);
    asleep->SetActive(true);
    // Being off does no harm by itself, as no event was sent in the meantime.
    EXPECT_EQ(Raise(), "a");
}

TEST_F(EventBus, RefusesAnEqualCallbackAndASecondListenerOfAnObject) {
    const auto owner = SceneObject::Create("Owner");
    Bus().Register<ShowTipEvent>(*owner, {this, &EventBus::Hear});
    Bus().Register<ShowTipEvent>({this, &EventBus::Hear});
    Bus().Register(*owner, Says('b'));
    // The same owner may still listen to another type of event, so this adds no third error.
    Bus().Register<DayRefreshEvent>(*owner, [](DayRefreshEvent) {});

    EXPECT_THAT(TakeErrors(), ElementsAre("重复添加事件ShowTipEvent", "Owner重复添加事件ShowTipEvent"));
    EXPECT_EQ(Raise(), "t");
}

TEST_F(EventBus, DropsForGoodAListenerWhoseOwnObjectIsOffOrGone) {
    const auto off = SceneObject::Create("Off");
    const auto gone = SceneObject::Create("Gone");
    Bus().Register(*off, Says('o'));
    Bus().Register(*gone, Says('g'));
    // Its parent is switched off below, but its own switch stays on, so it goes on hearing.
    Bus().Register(*SceneObject::Create("Child", off), Says('c'));
    off->SetActive(false);
    gone->Destroy();
    Step();
    EXPECT_EQ(Raise(), "c");

    off->SetActive(true);
    // The send while it was off removed the listener, so switching the object on does not bring it
    // back.
    EXPECT_EQ(Raise(), "c");
    Bus().Register(*off, Says('o'));
    EXPECT_EQ(Raise(), "co");
}

TEST_F(EventBus, ChangesDuringADispatchCountAtOnceAndSkipNobody) {
    const auto first = SceneObject::Create("First");
    const auto third = Says('3');
    // Goes on using its captures after removing itself, so the bus has to keep a running callback
    // alive. The removal must not make '2' be skipped, while '3' is dropped and '5' is heard in
    // the same dispatch.
    Bus().Register<ShowTipEvent>(*first, [&](const ShowTipEvent&) {
        Bus().UnRegister(*first);
        Bus().UnRegister(third);
        Bus().Register(Says('5'));
    });
    Bus().Register(Says('2'));
    Bus().Register(third);
    Bus().Register(Says('4'));

    EXPECT_EQ(Raise(), "245");
    EXPECT_EQ(Raise(), "245");
}

TEST_F(EventBus, AFailureReachesTheSenderAndLeavesTheBusUsable) {
    const Delegate<ShowTipEvent> failing = [](const ShowTipEvent&) { throw std::runtime_error("failed"); };
    Bus().Register(failing);
    Bus().Register(Says('a'));
    EXPECT_THROW(Raise(), std::runtime_error);
    Bus().UnRegister(failing);
    // The throw left Raise before the string was emptied. A single "a" thus also shows that the
    // listener after the failing one was not called the first time.
    EXPECT_EQ(Raise(), "a");
}

}  // namespace
}  // namespace Game
