/*
 * Judges layouts and returns the faults as sentences, an empty list meaning that the layout
 * passed. The field check starts with plain arithmetic on the units and puts the layout on the
 * stage only when that finds nothing; the screen check has it drawn at several sizes and compares
 * projected areas. All of them share one `Stage`, whose current level is replaced by each
 * `Measure` or `Look`, so the order of those calls matters. The comparisons of two layouts need no
 * stage and go by cells alone, whatever the camps, levels and kinds.
 */
#include "levels/Rules.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Tutorial/LevelGuidance.h"
#include "Scripts/SmallGame/Display/Tutorial/SmallGameGuidance.h"
#include "platform/ui/Canvas.h"

namespace levels {

using namespace platform;
using SmallGame::UnitID;

namespace {

constexpr int kMostTowers = 16;
constexpr int kLastCamp = static_cast<int>(SmallGame::CampType::Pink);
// 9:16, 9:18 and 9:21, all of the same width.
constexpr std::array kScreens{Vec2Int(1080, 1920), Vec2Int(1080, 2160), Vec2Int(1080, 2520)};

using Cells = std::set<std::pair<int, int>>;

// A set, so the order of the units does not matter when two layouts are compared. With `xSign` -1
// the cell (2, 3) becomes (-2, 3), the mirror image from left to right.
Cells CellsOf(const std::vector<Unit>& units, int xSign = 1) {
    Cells cells;
    for (const Unit& unit : units) cells.emplace(xSign * CellOf(unit).x, CellOf(unit).y);
    return cells;
}

std::string Name(Cell cell) {
    return fmt::format("({}, {})", cell.x, cell.y);
}

void CheckTowers(const Layout& layout, int topLevel, Faults& faults) {
    if (std::ssize(layout.Towers) > kMostTowers) faults.push_back("too many towers");
    // Neutral towers are allowed but stand for neither side: a player facing only neutral towers
    // is a fault.
    if (layout.TowersOf(kPlayer) == 0 || layout.Opponents() == 0) faults.push_back("a side has no tower");
    for (const Unit& tower : layout.Towers) {
        // Camp and kind are checked as ranges of numbers, so this relies on the order in which the
        // enumerators are declared. Levels run from 1 to `topLevel`, both included.
        if (tower.level < 1 || tower.level > topLevel || tower.campID < kNeutral ||
            tower.campID > kLastCamp || tower.unitID < UnitID::TowerInfantry ||
            tower.unitID > UnitID::TowerSiege) {
            faults.push_back(
                fmt::format("the tower at {} has a wrong level, camp or kind", Name(CellOf(tower))));
        }
    }
}

// A tower's plinth reaches into the four cells beside it.
void CheckSpacing(const Layout& layout, Faults& faults) {
    const std::vector<Unit> units = layout.Units();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const Cell cell = CellOf(units[i]);
        if (std::abs(cell.x) > kHalfWidth || std::abs(cell.y) > kHalfDepth) {
            faults.push_back(fmt::format("{} is off the field", Name(cell)));
        }
        // The reach of the earlier unit is enough, because towers come first in `Units`: in a pair
        // of tower and rock the tower is always `i`. A tower at (0, 0) clashes with a rock at (0,
        // 1), at squared distance 1, but not with one at (1, 1), at 2. Two rocks clash only on the
        // same cell.
        const int reach = i < layout.Towers.size() ? 1 : 0;
        for (std::size_t j = i + 1; j < units.size(); ++j) {
            if (SquaredDistance(cell, CellOf(units[j])) > reach) continue;
            faults.push_back(fmt::format("{} overlaps {}", Name(cell), Name(CellOf(units[j]))));
        }
    }
}

void CheckSight(const Survey& survey, Faults& faults) {
    std::vector<int> reached;
    for (int tower = 0; tower < survey.Count(); ++tower) {
        if (survey.Towers[tower].campID == kPlayer) reached.push_back(tower);
    }
    // A breadth-first search from all the player's towers at once. `reached` is both the queue and
    // the record of what was visited, and it grows while it is walked, hence an index and no
    // iterator. Sight is followed in the direction from the reached tower to the next.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        for (int to = 0; to < survey.Count(); ++to) {
            if (survey.Sees[reached[next]][to] && std::ranges::count(reached, to) == 0) reached.push_back(to);
        }
    }
    for (int tower = 0; tower < survey.Count(); ++tower) {
        const std::string name = Name(CellOf(survey.Towers[tower]));
        if (std::ranges::count(reached, tower) == 0) faults.push_back(name + " cannot be reached");
        for (int other = 0; other < survey.Count(); ++other) {
            // Only the tower that sees reports the pair, so a one-sided view is listed once.
            if (!survey.Sees[tower][other] || survey.Sees[other][tower]) continue;
            faults.push_back(
                fmt::format("{} sees {}, but is not seen", name, Name(CellOf(survey.Towers[other]))));
        }
    }
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

bool IsClear(const Rect& area, const Rect& screen, const std::vector<Rect>& hud) {
    // Two opposite corners suffice, since both rectangles are parallel to the axes.
    return screen.Contains(area.Min()) && screen.Contains(area.Max()) &&
           std::ranges::none_of(hud, [&](const Rect& part) { return Overlap(area, part); });
}

Faults GuidedRoadFaults(Stage& stage, const Layout& layout, const SmallGame::LevelGuidance& table,
                        int towers) {
    const Survey survey = stage.Measure(layout);
    // The count comes first because the steps' IDs index the survey below. Nothing has been set up
    // yet, so there is nothing to take down on this way out.
    if (survey.Count() != towers) return {fmt::format("the guidance expects {} towers", towers)};

    SmallGame::SmallGameGuidance guidance;
    guidance.Init(*stage.Manager().Canvas, stage.Manager());
    guidance.SetData(table);
    Faults faults;
    for (const SmallGame::GuidanceData& step : guidance.Steps()) {
        // Guidance IDs count from 1 and survey rows from 0. This works because `Measure` sorts the
        // towers by ID: the step 1-3 looks at `Sees[0][2]`.
        if (survey.Sees[step.StartID - 1][step.EndID - 1]) continue;
        faults.push_back(fmt::format("the guided road {}-{} is blocked", step.StartID, step.EndID));
    }
    // The guidance was set up on the stage's own canvas, which outlives this function.
    guidance.Disponse();
    return faults;
}

// A road that may be laid must not be drawn over a third tower, as the level begins, nor over its overlay.
void CheckRoads(const Picture& picture, const std::string& screenName, Faults& faults) {
    const std::vector<Silhouette>& towers = picture.Towers;
    for (const RoadArea& road : picture.Roads) {
        for (int other = 0; other < std::ssize(towers); ++other) {
            const Silhouette& tower = towers[other];
            // The two ends are left out, since a road runs from centre to centre and so always
            // touches them. The `levels::` prefix picks the test for outlines, not the one for
            // rectangles above.
            if (other == road.From || other == road.To ||
                (!levels::Overlap(road.Shape, tower.Shape) &&
                 !levels::Overlap(road.Shape, OutlineOf(tower.Overlay)))) {
                continue;
            }
            faults.push_back(fmt::format("{}, the road {}-{} crosses {}", screenName,
                                         Name(towers[road.From].At), Name(towers[road.To].At),
                                         Name(tower.At)));
        }
    }
}

}  // namespace

Faults FieldFaults(Stage& stage, const Layout& layout) {
    Faults faults;
    CheckTowers(layout, stage.Manager().MaxLevel, faults);
    CheckSpacing(layout, faults);
    // A layout with such faults never reaches the stage, so faults of sight show up only once
    // these are gone.
    if (!faults.empty()) return faults;

    const Survey survey = stage.Measure(layout);
    CheckSight(survey, faults);
    // Measures the towers once more on their own. A single pair whose sight differs is enough for
    // the rocks to have a purpose.
    if (!layout.Rocks.empty() && stage.Measure({.Towers = layout.Towers}).Sees == survey.Sees) {
        faults.push_back("the rocks block nothing");
    }
    return faults;
}

Faults ScreenFaults(Stage& stage, const Layout& layout) {
    Faults faults;
    for (const Vec2Int& size : kScreens) {
        const std::vector<Silhouette> towers = stage.Look(layout, size, Heights::Full).Towers;
        // Must follow `Look`, which sets the screen size that the HUD is laid out for.
        const std::vector<Rect> hud = stage.HudAreas();
        const Rect screen = Rect::FromCorners({0, 0}, size);
        const std::string screenName = fmt::format("at {}x{}", size.x, size.y);
        for (const Silhouette& tower : towers) {
            const std::string where = fmt::format("{}, {}", screenName, Name(tower.At));
            if (!IsClear(tower.Body, screen, hud) || !IsClear(tower.Overlay, screen, hud)) {
                faults.push_back(where + " is off the screen or under the HUD");
            }
            for (const Silhouette& other : towers) {
                if (&other == &tower) continue;
                // Only the part from the foot to the top edge counts as building. With a body from
                // 100 to 300 and its foot at 140, another tower's overlay that ends at 130 covers
                // nothing.
                const Rect building = Rect::FromCorners({other.Body.x, other.Foot}, other.Body.Max());
                if (Overlap(tower.Overlay, other.Overlay) || Overlap(tower.Overlay, building)) {
                    faults.push_back(fmt::format("{} covers {}", where, Name(other.At)));
                }
            }
        }
        // A second look with the levels the layout really has, as roads are judged at the start of
        // play. It replaces the full-height level, whose areas have already been copied.
        CheckRoads(stage.Look(layout, size, Heights::AsTheyBegin), screenName, faults);
        // Stops at the first size with faults, so the list speaks of one screen only.
        if (!faults.empty()) break;
    }
    return faults;
}

Faults GuidanceFaults(Stage& stage, const Layout& layout, int level) {
    if (level == 1) return GuidedRoadFaults(stage, layout, SmallGame::Level1Guidance(), 4);
    if (level == 2) return GuidedRoadFaults(stage, layout, SmallGame::Level2Guidance(), 5);
    // Other levels have no guidance to satisfy.
    return {};
}

bool IsSameLayout(const Layout& a, const Layout& b) {
    // Equal counts are needed besides equal sets, since a set would hide two units on one cell.
    // Villagers are not compared.
    if (a.Towers.size() != b.Towers.size() || a.Rocks.size() != b.Rocks.size()) return false;
    return std::ranges::any_of(std::array{1, -1}, [&](int xSign) {
        // Tries `b` as it is and then mirrored; towers and rocks have to match under the same
        // sign.
        return CellsOf(a.Towers) == CellsOf(b.Towers, xSign) && CellsOf(a.Rocks) == CellsOf(b.Rocks, xSign);
    });
}

bool LooksAlike(const Layout& a, const Layout& b) {
    const Cells cells = CellsOf(a.Towers);
    const auto shared =
        std::ranges::count_if(CellsOf(b.Towers), [&](auto cell) { return cells.contains(cell); });
    // More than half of the larger count. With 8 and 10 towers, 5 shared cells are not enough (10
    // > 10 fails), but 6 are. Mirror images are not looked for here.
    return 2 * shared > std::max(std::ssize(a.Towers), std::ssize(b.Towers));
}

}  // namespace levels
