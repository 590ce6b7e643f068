/*
 * Plans the generated levels in order, each as a brief with its family, grade, size, opponents and
 * strength. A level's place in its wave of ten and its progress through the campaign set the
 * ranges, and chance picks within them. All draws come from one generator with a fixed seed, so
 * the plan is repeatable, but one draw more or less changes every later brief. The choice of a
 * family also looks back at the briefs already made.
 */
#include "levels/design/Campaign.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Scripts/Config/Config.h"
#include "platform/core/Random.h"

namespace levels {
namespace {

using platform::Random;

constexpr std::uint64_t kSeed = 1;
constexpr int kWaveLength = 10;
constexpr int kFamilies = static_cast<int>(Family::FreeForAll) + 1;
// A family rests for this many levels after it was used.
constexpr int kFamilyRest = 5;
constexpr int kMostTowers = 9;

// A stretch of the campaign, with the number of gentle and of hard levels in each of its waves.
struct Chapter {
    int FirstLevel;
    int GentleLevels;
    int HardLevels;
    int MostOpponents;
};

// Sorted by first level, as the search from the back needs; the entry at 0 makes sure that it
// finds one. Level 75 falls under 61: places 0 to 4 of its wave are gentle, 5 to 8 firm and 9
// hard.
constexpr std::array<Chapter, 6> kChapters{
    {{0, 10, 0, 2}, {21, 9, 0, 2}, {31, 7, 0, 3}, {61, 5, 1, 3}, {101, 4, 2, 4}, {201, 2, 4, 4}}};

const Chapter& ChapterOf(int level) {
    return *std::find_if(kChapters.rbegin(), kChapters.rend(),
                         [&](const Chapter& chapter) { return chapter.FirstLevel <= level; });
}

// Draws again until the family is not among the last five. This ends because there are eight
// families, more than can rest at once.
Family PickFamily(const std::vector<Brief>& earlier, Random& random) {
    const auto resting = earlier.end() - std::min<std::ptrdiff_t>(kFamilyRest, std::ssize(earlier));
    for (;;) {
        const auto family = static_cast<Family>(random.Range(0, kFamilies));
        if (std::ranges::count(resting, earlier.end(), family, &Brief::Shape) == 0) return family;
    }
}

// With more towers the field has no room for every road to keep clear of the towers that it passes.
int FitTowers(int wanted) {
    return std::min(wanted, kMostTowers);
}

int PickOpponents(const Brief& brief, Random& random) {
    // The second bound keeps small fields from being crowded with camps: 7 towers allow two
    // opponents, 5 just one.
    const int most = std::min(ChapterOf(brief.Level).MostOpponents, (brief.Towers - 2) / 2);
    if (brief.Shape == Family::FreeForAll) return std::max(2, most - random.Range(0, 2));
    if (brief.Shape == Family::Pinwheel) return 1;
    return most > 1 && random.Chance(0.25f + 0.3f * brief.Progress) ? random.Range(2, most + 1) : 1;
}

Grade GradeOf(int placeInWave, const Chapter& chapter) {
    if (placeInWave < chapter.GentleLevels) return Grade::Gentle;
    return placeInWave < kWaveLength - chapter.HardLevels ? Grade::Firm : Grade::Hard;
}

}  // namespace

std::vector<Brief> PlanCampaign() {
    Random random(kSeed);
    std::vector<Brief> briefs;
    for (int level = kFirstGenerated; level <= Config::MaxLevel(); ++level) {
        const int placeInWave = (level - 1) % kWaveLength;
        // 0 on the first level of a wave and 1 on the tenth. Level 10 is itself the end of a wave.
        const float swell = static_cast<float>(placeInWave) / (kWaveLength - 1);

        Brief brief{.Level = level, .Shape = PickFamily(briefs, random)};
        brief.Demand = GradeOf(placeInWave, ChapterOf(level));
        // A quarter of the way through, the root already gives 0.5.
        brief.Progress = std::sqrt(static_cast<float>(level - kFirstGenerated) /
                                   static_cast<float>(Config::MaxLevel() - kFirstGenerated));
        const float towers = 5.5f + brief.Progress * (2.5f + 4 * swell) + random.Range(0.0f, 3.0f);
        brief.Towers = FitTowers(static_cast<int>(towers));
        // Reads the level, family, progress and towers, so these must be set first.
        brief.Opponents = PickOpponents(brief, random);
        // The upper bound is left out: two to four kinds for nine towers, two or three for fewer.
        brief.Kinds = random.Range(2, brief.Towers > 8 ? 5 : 4);
        // Runs from 0.7 to 0.9 within a wave at progress 0, and from 1.05 to 1.55 at progress 1.
        brief.Pressure = 0.7f + 0.35f * brief.Progress + swell * (0.2f + 0.3f * brief.Progress);
        briefs.push_back(brief);
    }
    return briefs;
}

}  // namespace levels
