// Checks and plays every shipped level, prints a line for each and a summary, and fails if a rule is broken.

#include <algorithm>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "Scripts/Config/Config.h"
#include "levels/Rules.h"
#include "levels/Workers.h"
#include "levels/play/Battle.h"

namespace {

using namespace levels;

// The tip reader's battle gets this much time. The fault text in Summarise says "within a minute",
// so the two change together.
constexpr float kFirstBattleSeconds = 60;
// The novice wins nearly all of the first levels, and under half of the last.
constexpr int kEarlyLevels = 30;
// Exactly 27 wins of the first 30 still pass; 26 are a fault.
constexpr int kLeastEarlyWins = 27;
// Summarise doubles the novice's wins before it compares, so 49 of these 100 pass and 50 are a
// fault.
constexpr int kLateLevels = 100;

// Run fills the members by position, so their order must match the order of its three battles.
struct Record {
    Outcome Expert;
    Outcome Novice;
    Outcome Idler;
};

// A battle that is neither won nor lost when it stops shows as "open". The padding keeps the
// columns under the table's heading.
std::string Describe(const Outcome& outcome) {
    const char* end = outcome.Result == Outcome::End::Lost ? "lost" : "open";
    return fmt::format("{:>4} {:3.0f} s", outcome.IsWon() ? "won" : end, outcome.Seconds);
}

int NoviceWins(std::span<const Record> records) {
    return static_cast<int>(std::ranges::count_if(records, &Outcome::IsWon, &Record::Novice));
}

// Looks back at earlier levels only, so a pair of equal layouts is reported once, at the later
// one: if 3 and 7 match, level 7 "repeats level 3".
Faults LevelFaults(Stage& stage, const std::vector<Layout>& layouts, int level, const Record& record) {
    const Layout& layout = layouts[level];
    Faults faults = FieldFaults(stage, layout);
    std::ranges::copy(ScreenFaults(stage, layout), std::back_inserter(faults));
    std::ranges::copy(GuidanceFaults(stage, layout, level), std::back_inserter(faults));
    for (int earlier = 0; earlier < level; ++earlier) {
        if (IsSameLayout(layout, layouts[earlier]))
            faults.push_back(fmt::format("repeats level {}", earlier));
    }
    if (level > 0 && LooksAlike(layout, layouts[level - 1])) faults.push_back("looks like the one before");
    if (!record.Expert.IsWon()) faults.push_back("the expert does not win");
    if (record.Idler.IsWon()) faults.push_back("is won by doing nothing");
    return faults;
}

// Needs at least kLateLevels records, since a span may not be asked for more than it holds. The
// two groups may overlap when there are few levels.
void Summarise(std::span<const Record> records, const Outcome& firstBattle, Faults& faults) {
    std::vector<float> times;
    for (const Record& record : records) times.push_back(record.Expert.Seconds);
    std::ranges::sort(times);
    const int earlyWins = NoviceWins(records.first(kEarlyLevels));
    const int lateWins = NoviceWins(records.last(kLateLevels));

    // With an even count the median is the upper of the middle two: of 200 times, the one at index
    // 100. Battles that the expert did not win count here too.
    fmt::print("\nThe expert takes {:.0f} to {:.0f} s, {:.0f} s in the median.\n", times.front(),
               times.back(), times[times.size() / 2]);
    fmt::print("The novice wins {} levels: {} of the first {} and {} of the last {}.\n", NoviceWins(records),
               earlyWins, kEarlyLevels, lateWins, kLateLevels);
    fmt::print("Level 0, by the tip alone: {}.\n", Describe(firstBattle));

    if (earlyWins < kLeastEarlyWins) faults.push_back("the first levels are too hard");
    if (2 * lateWins >= kLateLevels) faults.push_back("the last levels are too easy");
    if (!firstBattle.IsWon()) faults.push_back("level 0: following the tip does not win it within a minute");
}

int Run(const std::vector<std::string>& arguments) {
    if (!arguments.empty()) throw std::runtime_error("Usage: level_report");
    Stage stage;
    std::vector<Layout> layouts;
    for (int level = 0; level <= Config::MaxLevel(); ++level) layouts.push_back(Layout::Shipped(level));
    // One survey serves the three battles, so the players meet the same field. The loop below
    // pairs records with levels by position.
    const std::vector<Record> records = MapInWorkers(Config::MaxLevel() + 1, [&](int level) {
        const Survey survey = stage.Measure(layouts[level]);
        return Record{Play(survey, kExpert), Play(survey, kNovice), Play(survey, kIdler)};
    });

    Faults faults;
    fmt::print("level  towers  opponents      expert      novice       idler\n");
    for (int level = 0; const Record& record : records) {
        fmt::print("{:5}  {:6}  {:9}  {}  {}  {}\n", level, layouts[level].Towers.size(),
                   layouts[level].Opponents(), Describe(record.Expert), Describe(record.Novice),
                   Describe(record.Idler));
        for (const std::string& fault : LevelFaults(stage, layouts, level, record)) {
            faults.push_back(fmt::format("level {}: {}", level, fault));
        }
        ++level;
    }
    // This battle is apart from the records because it has its own player and time limit.
    Summarise(records, Play(stage.Measure(layouts.front()), kTipReader, kFirstBattleSeconds), faults);
    for (const std::string& fault : faults) fmt::print("FAULT {}\n", fault);
    // The faults are printed before this, so a failing run still shows the whole table and
    // summary.
    return faults.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, Run);
}
