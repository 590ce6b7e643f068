/*
 * Builds one layout from a brief and a seed. The sketch comes first, because the number of its
 * towers sets the size of the armies. The camps then spread over it, and after that the towers get
 * kinds and levels, which depend on who holds them. Villagers come last, in cells that the sketch
 * calls quiet. All steps draw from one generator in turn, so an extra draw in one changes all that
 * follow.
 */
#include "levels/design/Generator.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "levels/design/Families.h"

namespace levels {
namespace {

using platform::Random;
using SmallGame::UnitID;

// These limits hold for towers that belong to a camp; neutral ones are not clamped.
constexpr int kLowestStart = 5;
constexpr int kHighestStart = 50;
constexpr int kBubbles = 3;

// The number of towers with which each side begins, and the level of its homes.
struct Armies {
    int OwnTowers;
    int TowersPerOpponent;
    float OwnLevel;
    float OpponentLevel;
};

int Round(float value) {
    return static_cast<int>(std::lround(value));
}

// Draws without putting back, so repeated calls give different entries. The pool must not be
// empty. The value is copied first, since erasing moves the later entries down.
template <class T>
T Take(std::vector<T>& pool, Random& random) {
    const auto taken = pool.begin() + random.Range(0, static_cast<int>(pool.size()));
    const T value = *taken;
    pool.erase(taken);
    return value;
}

// Opponents also fight one another, so each is nearly as strong as a single one would be.
Armies RaiseArmies(const Brief& brief, const Sketch& sketch, Random& random) {
    const float pressure = brief.Pressure * random.Range(0.65f, 1.3f);
    const float share = static_cast<float>(sketch.Count()) * random.Range(0.16f, 0.36f);
    // A share of 16 to 36 percent of the towers, but no fewer than the sketch has already given
    // the player.
    const int ownTowers = std::max(sketch.TowersOf(kPlayer), Round(share));
    const float crowd = std::sqrt(static_cast<float>(brief.Opponents));
    const float ownLevel = random.Range(10.0f, 16 + 10 * brief.Progress);
    // The level takes the whole pressure, the number of towers just its root. With 5 own towers
    // and a pressure of 1.44, a single opponent gets 5 * 1.2 = 6 towers, and two get 6 / 1.41,
    // rounded to 4, each.
    return {ownTowers, Round(static_cast<float>(ownTowers) * std::sqrt(pressure) / crowd), ownLevel,
            ownLevel * pressure};
}

// The kinds are all different, so the brief may ask for four at most.
std::vector<int> PickKinds(const Brief& brief, Random& random) {
    std::vector<int> pool{UnitID::TowerInfantry, UnitID::TowerCavalry, UnitID::TowerRanged,
                          UnitID::TowerSiege};
    std::vector<int> kinds(brief.Kinds);
    for (int& kind : kinds) kind = Take(pool, random);
    return kinds;
}

// Neutral towers cost more towards the middle, where they are worth more.
int StartLevel(const Sketch::Site& site, const Brief& brief, const Armies& armies, Random& random) {
    if (site.Camp == kNeutral) {
        // 1 in the very middle and 0 at a distance of nine cells. A tower in the middle starts at
        // 6 to 16 when progress is 0, and at 11 to 32 when it is 1.
        const float centrality = 1 - glm::length(platform::Vec2(site.At)) / 9;
        return 2 + Round(centrality * (14 + 16 * brief.Progress) * random.Range(0.3f, 1.0f));
    }
    const float home = site.Camp == kPlayer ? armies.OwnLevel : armies.OpponentLevel;
    const float share = site.IsHome ? 1 : random.Range(0.4f, 0.8f);
    // Homes get the full level of their side, other towers 40 to 80 percent. An own level of 10 at
    // 0.4 would give 4, which is raised to 5.
    return std::clamp(Round(home * share), kLowestStart, kHighestStart);
}

// Mirror images on the same side are alike in kind and level.
void PlaceTowers(const Sketch& sketch, const Brief& brief, const Armies& armies, Layout& layout,
                 Random& random) {
    const std::vector<int> kinds = PickKinds(brief, random);
    std::vector<int> unused;
    // Kind and level by orbit, side and whether it is a home. All opponents count as one side, so
    // matching towers of two rivals look alike.
    std::map<std::tuple<int, int, bool>, std::pair<int, int>> looks;
    for (const Sketch::Site& site : sketch.Sites()) {
        const auto [look, isNew] =
            looks.try_emplace({site.Orbit, std::min(site.Camp, kFirstOpponent), site.IsHome});
        auto& [kind, level] = look->second;
        if (isNew) {
            // Kinds are dealt like cards: each is used once before the pool is filled again and
            // one can repeat.
            if (unused.empty()) unused = kinds;
            kind = Take(unused, random);
            level = StartLevel(site, brief, armies, random);
        }
        layout.AddTower(site.At, kind, site.Camp, level);
    }
}

void PlaceVillagers(const Sketch& sketch, Layout& layout, Random& random) {
    std::vector<Cell> spots;
    // Not at the sides, where a speech bubble would be cut off.
    for (int y = -kHalfDepth; y <= kHalfDepth; ++y) {
        for (int x = 1 - kHalfWidth; x < kHalfWidth; ++x) {
            if (sketch.IsQuiet({x, y})) spots.emplace_back(x, y);
        }
    }
    std::vector<int> kinds{UnitID::Farmer, UnitID::Girl, UnitID::Vulla};
    // Two villagers at most, so the three kinds cannot run out. Fewer appear when no spot is left.
    for (int left = random.Range(0, 3); left > 0 && !spots.empty(); --left) {
        const Cell spot = Take(spots, random);
        const int kind = Take(kinds, random);
        layout.AddVillager(spot, kind, random.Chance(0.3f) ? random.Range(1, kBubbles + 1) : 0);
        // Keeps the next villager at least four cells away.
        std::erase_if(spots, [&](Cell other) { return SquaredDistance(spot, other) < 16; });
    }
}

}  // namespace

Layout Generate(const Brief& brief, int seed) {
    // The level fills the upper half and the seed the lower, so each pair has its own sequence.
    // Going through 32 unsigned bits keeps a negative seed from spilling into the level.
    Random random(static_cast<std::uint64_t>(brief.Level) << 32 | static_cast<std::uint32_t>(seed));
    Sketch sketch = DrawSketch(brief, random);
    sketch.BlockRoadsInTheWay();
    const Armies armies = RaiseArmies(brief, sketch, random);
    sketch.Spread(kPlayer, armies.OwnTowers);
    for (int camp = kFirstOpponent; camp < kFirstOpponent + brief.Opponents; ++camp) {
        sketch.Spread(camp, armies.TowersPerOpponent);
    }

    Layout layout;
    PlaceTowers(sketch, brief, armies, layout, random);
    for (const Cell& rock : sketch.Rocks()) layout.AddRock(rock);
    PlaceVillagers(sketch, layout, random);
    return layout;
}

}  // namespace levels
