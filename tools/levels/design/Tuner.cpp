#include "levels/design/Tuner.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "levels/Rules.h"
#include "levels/Workers.h"
#include "levels/design/Generator.h"
#include "levels/play/Battle.h"

namespace levels {
namespace {

using Settled = std::map<int, Layout>;

constexpr int kMostTries = 30000;
constexpr int kLeastWidth = 6;
constexpr int kMostRocks = 16;

// The expert's time for a good battle. People are slower, and a slower player is allowed longer.
constexpr float kShortestWin = 30;
constexpr float kShortestHardWin = 50;
constexpr float kLongestWin = 110;
constexpr float kLongestSlowWin = 150;
constexpr float kShortestLoss = 30;
// Nothing is lost while the player takes in the field.
constexpr float kGraceSeconds = 15;
// Seconds an order. No level demands the expert's full pace, which leaves people a margin.
constexpr float kBrisk = 1.5f;
constexpr float kStroll = 2.5f;

bool MeetsBrief(const Layout& layout, const Brief& brief) {
    const auto [left, right] =
        std::ranges::minmax(layout.Towers, {}, [](const Unit& tower) { return tower.cell.x; });
    return std::abs(std::ssize(layout.Towers) - brief.Towers) <= 1 && layout.Opponents() == brief.Opponents &&
           layout.TowersOf(kNeutral) >= 2 && right.cell.x - left.cell.x >= kLeastWidth &&
           std::ssize(layout.Rocks) <= kMostRocks;
}

bool IsFresh(const Layout& layout, int level, const Settled& settled) {
    return std::ranges::none_of(settled, [&](const auto& other) {
        return IsSameLayout(layout, other.second) ||
               (std::abs(other.first - level) <= 2 && LooksAlike(layout, other.second));
    });
}

// No tower is a dead end, and the player has more than one way to begin.
bool OffersChoices(const Survey& survey) {
    int targets = 0;
    for (int tower = 0; tower < survey.Count(); ++tower) {
        if (std::ranges::count(survey.Sees[tower], true) < 2) return false;
        bool isSeen = false;
        for (int own = 0; own < survey.Count(); ++own) {
            isSeen |= survey.Towers[own].campID == kPlayer && survey.Sees[own][tower];
        }
        if (isSeen && survey.Towers[tower].campID == kNeutral) ++targets;
    }
    return targets >= 2;
}

// Even a lost battle is a battle, not an ambush.
bool SuitsNovice(const Outcome& novice, Grade demand) {
    if (demand == Grade::Gentle) return novice.IsWon() && novice.Seconds <= kLongestSlowWin;
    if (novice.Seconds < kShortestLoss) return false;
    return demand == Grade::Firm ? !novice.IsWon() : novice.Result == Outcome::End::Lost;
}

bool PlaysWell(const Survey& survey, Grade demand) {
    if (Play(survey, kIdler, kGraceSeconds).LostAHome) return false;
    const Outcome expert = Play(survey, kExpert, kLongestWin);
    if (!expert.IsWon() || expert.Seconds < (demand == Grade::Hard ? kShortestHardWin : kShortestWin))
        return false;
    const Player slower = kExpert.AtPace(demand == Grade::Hard ? kBrisk : kStroll);
    return Play(survey, slower, kLongestSlowWin).IsWon() && SuitsNovice(Play(survey, kNovice), demand);
}

std::optional<int> FindSeed(Stage& stage, const Brief& brief, int firstSeed, const Settled& settled) {
    for (int seed = firstSeed; seed < firstSeed + kMostTries; ++seed) {
        const Layout layout = Generate(brief, seed);
        if (!MeetsBrief(layout, brief) || !IsFresh(layout, brief.Level, settled)) continue;
        const Survey survey = stage.Measure(layout);
        if (OffersChoices(survey) && FieldFaults(stage, layout).empty() &&
            ScreenFaults(stage, layout).empty() && PlaysWell(survey, brief.Demand)) {
            return seed;
        }
    }
    return std::nullopt;
}

}  // namespace

// Levels are sought side by side. Of two that turn out alike, the later one goes into the next round.
Seeds Tune(Stage& stage, const std::vector<Layout>& opening, std::vector<Brief> briefs, Seeds seeds) {
    Settled settled;
    for (const Layout& layout : opening) settled.emplace(static_cast<int>(settled.size()), layout);
    while (!briefs.empty()) {
        const auto found = MapInWorkers(static_cast<int>(briefs.size()), [&](int index) {
            return FindSeed(stage, briefs[index], seeds[briefs[index].Level], settled);
        });
        for (std::size_t index = 0; index < briefs.size(); ++index) {
            const Brief& brief = briefs[index];
            if (!found[index]) {
                seeds.erase(brief.Level);
                continue;
            }
            seeds[brief.Level] = *found[index];
            const Layout layout = Generate(brief, *found[index]);
            if (IsFresh(layout, brief.Level, settled)) settled.emplace(brief.Level, layout);
        }
        std::erase_if(briefs, [&](const Brief& brief) {
            return settled.contains(brief.Level) || !seeds.contains(brief.Level);
        });
    }
    return seeds;
}

}  // namespace levels
