/*
 * Lets the monkey play the whole game from several seeds, with quits, crashes and swapped records
 * in between. The test alternates stretches of play with restarts, while the watchdog checks after
 * each frame and keeps count of the frames and of what has not been seen yet. After each restart
 * the player's progress is compared with the record that should have been loaded.
 */
#include <algorithm>
#include <cstdlib>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Config/Config.h"
#include "Scripts/Data/Data.h"
#include "Scripts/Data/RecordLoading.h"
#include "abuse/Monkey.h"
#include "abuse/Watchdog.h"
#include "platform/core/text/NumberText.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;

// Eight seeds share 200,000 frames, 25,000 each. A seed that still misses something may go on to
// eight times that.
constexpr int kUsualSeeds = 8;
// A seed plays on past its share of the frames until it has seen everything.
constexpr int kFramesPerSeed = 200'000 / kUsualSeeds;
constexpr int kMostFrames = 8 * kFramesPerSeed;

// For a wider search: MONKEY_SEEDS=1000 build/release/abuse_tests --gtest_filter='*Monkey*'
int SeedCount() {
    const char* wanted = std::getenv("MONKEY_SEEDS");
    return wanted ? NumberText::ParseInt(wanted).value() : kUsualSeeds;
}

// What neither a restart nor a new day may change.
auto ProgressOf(const UserData& record) {
    // The tuple holds copies, so it stays valid when the record is replaced. Energy and save times
    // are left out, since they may change between two starts.
    return std::tuple(record.Level, record.Gold, record.SuccessCount, record.AllAdCount, record.SkillData,
                      record.SignData);
}

class MonkeyPlay : public GameTest, public testing::WithParamInterface<int> {
protected:
    void PlayFor(int frames) {
        // The game draws from the shared generator, so it is seeded from the test's own one to
        // make a run repeatable.
        Random::Shared() = Random(m_random.NextBits());
        for (const int end = m_watchdog.Frames() + frames; m_watchdog.Frames() < end;) m_monkey.Act();
        // Each also accepts an empty list. Taking the errors and warnings here clears them for the
        // next stretch.
        EXPECT_THAT(TakeErrors(), testing::Each("A video must be loaded before it is shown"));
        EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
    }

    void QuitAndComeBack() {
        const UserData before = Data::UserData();
        Relaunch();
        EXPECT_EQ(ProgressOf(Data::UserData()), ProgressOf(before));
    }

    // The next start finds the given record, or else the one saved last.
    void CrashAndComeBack(const std::optional<UserData>& replacement = {}) {
        if (replacement) StoreRecord(*replacement);
        // What counts after a crash is the stored record, not the one in memory, so it is read
        // before the runtime restarts. Without a stored record a new player is expected.
        const UserData saved = LoadRecord(Data::UserDataKey).value_or(UserData());
        RestartRuntime();
        Launch();
        EXPECT_EQ(ProgressOf(Data::UserData()), ProgressOf(saved));
    }

    // The monkey would never get far by itself, so it is handed the games of other players.
    UserData AnotherPlayer() {
        const int last = Config::MaxLevel();
        // Upper ends are excluded, so the last entry gives last - 1 to last + 1, one level past
        // the end of the game.
        const int levels[] = {m_random.Range(0, 4), m_random.Range(4, 20), m_random.Range(4, 20),
                              m_random.Range(20, last), m_random.Range(last - 1, last + 2)};
        // The first factor is 0 or 1, so half of the records have no gold. Energy runs from -1 to
        // 2.
        UserData record{.Gold = m_random.Range(0, 2) * m_random.Range(0, 5000),
                        .Energy = m_random.Range(-1, 3),
                        .EnergyTime = Data::UserData().LastSaveTime,
                        .Level = levels[m_random.Range(0, std::size(levels))]};
        if (m_random.Chance(0.2f)) return record;
        for (const auto& skill : Config::Table().TowerGameMagicTypeAsset().DataList()) {
            const int top = Config::Table().TowerGameMagicLevelAsset().GetMaxLevel(skill.TowerMagicId);
            // The added 1 makes the top level possible: with a top of 5 the draw gives 1 to 5.
            record.SkillData.SkillList.push_back({skill.TowerMagicId, m_random.Range(1, top + 1)});
        }
        return record;
    }

    // The order of these members matters: the monkey takes its seed from m_random, and its
    // callback uses the watchdog, which must therefore outlive it.
    Random m_random{static_cast<std::uint64_t>(GetParam())};
    Watchdog m_watchdog;
    Monkey m_monkey{m_random.NextBits(), [this] { m_watchdog.Check(); }};
};

TEST_P(MonkeyPlay, ReachesTheWholeGameAndBreaksNothing) {
    Launch();
    // The limit is worked out again after each stretch, so it drops to the usual share as soon as
    // nothing is unseen. The last stretch may run past it.
    while (m_watchdog.Frames() < (m_watchdog.Unseen().empty() ? kFramesPerSeed : kMostFrames) &&
           !HasFailure()) {
        PlayFor(m_random.Range(1, 3000));
        if (m_random.Chance(0.5f)) {
            CrashAndComeBack(AnotherPlayer());
        } else {
            // Half of the restarts bring another player's record, and the other half are shared
            // evenly between a crash and a proper quit.
            m_random.Chance(0.5f) ? CrashAndComeBack() : QuitAndComeBack();
        }
    }
    EXPECT_THAT(m_watchdog.Unseen(), testing::IsEmpty());
    fmt::print("{} frames were played\n", m_watchdog.Frames());
}

// The end of the range is excluded, so eight seeds are numbered 0 to 7.
INSTANTIATE_TEST_SUITE_P(Seed, MonkeyPlay, testing::Range(0, SeedCount()));

}  // namespace
}  // namespace Game
