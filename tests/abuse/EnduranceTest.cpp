#include <algorithm>
#include <cstddef>
#include <vector>

#include <gmock/gmock.h>
#include <malloc.h>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/Client.h"
#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "platform/core/Time.h"
#include "platform/core/routines/Routines.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Scene.h"
#include "support/game/GameTest.h"

#ifdef SMALLGAME_SANITIZE
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Game {
namespace {

using namespace platform;
using namespace support;

std::size_t HeapBytes() {
#ifdef SMALLGAME_SANITIZE
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
}

int ParkedObjects() {
    int count = 0;
    GameTest::Battle().Root()->FindDescendant("Pool")->ForEachInTree(Inactive::Include,
                                                                     [&](SceneObject&) { ++count; });
    return count;
}

// What the game holds at the moment when this is made.
struct Footprint {
    int Parked = ParkedObjects();
    int InUse = Scene::ObjectCount() - Parked;
    std::size_t Listeners =
        EventManger::Instance().ListenerCount() + GameTest::Battle().TowerInfoChangeEvent.Count() +
        GameTest::Battle().TowerCampChangeEvent.Count() + GameTest::Battle().LevelClearEvent.Count() +
        GameTest::Battle().GameOverEvent.Count();
    std::size_t Routines = platform::Routines::Count();
    std::size_t Bytes = HeapBytes();
};

class Endurance : public GameTest {
protected:
    static constexpr double kLongFrame = Time::kLongestFrame;

    // The opening of the battle is played, and the rest is given to the player.
    static void PlayLevel() {
        if (Data::UserData().Level > 0) Tap("F_StartBtn");
        const std::vector<Stroke> attacks = OpenAttacks();
        if (!attacks.empty()) {
            TapAt(attacks.front().From);
            TapAt(attacks.front().To);
        }
        StepSeconds(8, kLongFrame);
        Rendering::DrawFrame();
        Battle().DealEndGame(true);
        Step(2, kLongFrame);
        Tap("F_ComfirmBtn");
        Data::ChangeEnergy(1);
    }

    static void PlayUpTo(int last) {
        for (int level = Data::UserData().Level; level <= last; ++level) {
            PlayLevel();
            ASSERT_EQ(Data::UserData().Level, level + 1);
        }
    }

    // With the same level behind the menu each time, and the last reward flown.
    Footprint Measure() {
        Client::Instance()->LoadLevel(1, false);
        StepSeconds(5, kLongFrame);
        Rendering::DrawFrame();
        TakeInfos();
        const Footprint footprint;
        Client::Instance()->LoadCurLevel();
        return footprint;
    }
};

TEST_F(Endurance, NothingPilesUpOverAllTheLevels) {
    EnterMenu({.Level = 0});
    Press("F_Ok");
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(50));
    const Footprint early = Measure();
    ASSERT_NO_FATAL_FAILURE(PlayUpTo(Config::MaxLevel()));
    const Footprint late = Measure();

    EXPECT_TRUE(IsShown("F_NoMore"));
    EXPECT_EQ(late.InUse, early.InUse);
    EXPECT_EQ(late.Listeners, early.Listeners);
    EXPECT_EQ(late.Routines, early.Routines);
    // The pool keeps as many of each kind as one level has ever needed, and the later levels are larger.
    // Nothing else may take more memory.
    constexpr std::size_t kBytesPerObject = 1200;
    constexpr std::size_t kSlack = 64 * 1024;
    EXPECT_LT(late.Parked, 3 * early.Parked);
    EXPECT_LT(late.Bytes, early.Bytes + kBytesPerObject * std::max(late.Parked - early.Parked, 0) + kSlack);
}

}  // namespace
}  // namespace Game
