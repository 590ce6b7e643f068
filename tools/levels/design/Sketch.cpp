#include "levels/design/Sketch.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <utility>

namespace levels {

using platform::Random;
using platform::Vec2;

namespace {

constexpr int kFar = std::numeric_limits<int>::max();
constexpr int kTries = 40;
// A scattered tower takes the roomiest of this many cells: enough to fill the field, too few to be
// predictable.
constexpr int kScatterChoices = 4;
constexpr int kLongLineChoices = 5;
// Where on a line of sight a rock may stand to block it: in twelfths of its length from its middle, the
// nearest first.
constexpr std::array kBlockSteps{0, -1, 1, -2, 2, -3, 3};

bool IsOnField(Cell cell) {
    return std::abs(cell.x) <= kHalfWidth && std::abs(cell.y) <= kHalfDepth;
}

// A full-grown tower and its overlay hide three rows behind it.
bool AreApart(Cell a, Cell b) {
    const Cell step = glm::abs(a - b);
    return step.x >= 3 || step.y >= 4 || (step.x == 2 && step.y >= 2);
}

// Neither touching the tower nor hidden behind it.
bool IsRockClearOf(Cell rock, Cell tower) {
    return SquaredDistance(rock, tower) > 2 && rock != tower + Cell(0, 2);
}

float DistanceToLine(Cell cell, Cell from, Cell to) {
    const Vec2 along(to - from);
    const float share = glm::dot(Vec2(cell - from), along) / glm::dot(along, along);
    return glm::distance(Vec2(cell), Vec2(from) + along * std::clamp(share, 0.0f, 1.0f));
}

// Whether something there blocks the sight between two towers.
bool StandsBetween(Cell cell, Cell from, Cell to) {
    return cell != from && cell != to && DistanceToLine(cell, from, to) < 0.5f;
}

// Whether a road between two towers would pass too close to a third to keep clear of it once it grows, and of
// its overlay. Seen from the south, a full-grown tower and its overlay take about two columns on screen, from
// two rows in front of the tower to three behind it, and lean away from the middle.
bool IsInTheWay(Cell tower, Cell from, Cell to) {
    constexpr float kInward = 0.95f;
    constexpr float kOutward = 1.05f;
    const Vec2 low = Vec2(tower) - Vec2(tower.x < 0 ? kOutward : kInward, 1.9f);
    const Vec2 high = Vec2(tower) + Vec2(tower.x > 0 ? kOutward : kInward, 3.2f);
    const Vec2 start(from);
    const Vec2 along(to - from);
    // Clips the road to the area, one axis at a time.
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (along[axis] == 0) {
            if (start[axis] <= low[axis] || start[axis] >= high[axis]) return false;
            continue;
        }
        float near = (low[axis] - start[axis]) / along[axis];
        float far = (high[axis] - start[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter < leave;
}

Cell Mirrored(Cell cell) {
    return {-cell.x, cell.y};
}

}  // namespace

std::vector<Cell> Sketch::ImagesOf(Cell cell) const {
    std::vector<Cell> images{cell};
    const auto add = [&](Cell image) {
        if (std::ranges::count(images, image) == 0) images.push_back(image);
    };
    if (m_symmetry != Symmetry::HalfTurn) add(Mirrored(cell));
    if (m_symmetry != Symmetry::LeftRight) add(-cell);
    if (m_symmetry == Symmetry::BothAxes) add(-Mirrored(cell));
    return images;
}

bool Sketch::HasRoomForTower(Cell cell) const {
    const auto isApart = [&](Cell other) { return AreApart(cell, other); };
    const std::vector<Cell> images = ImagesOf(cell);
    // In the nearest corners a tall tower would lean out of the screen.
    const auto isInCorner = [](Cell image) {
        return std::abs(image.x) == kHalfWidth && image.y < 3 - kHalfDepth;
    };
    return IsOnField(cell) && std::ranges::none_of(images, isInCorner) &&
           std::all_of(images.begin() + 1, images.end(), isApart) &&
           std::ranges::all_of(m_sites, isApart, &Site::At) &&
           std::ranges::all_of(m_rocks, [&](Cell rock) { return IsRockClearOf(rock, cell); });
}

bool Sketch::HasRoomForRock(Cell cell) const {
    return IsOnField(cell) &&
           std::ranges::all_of(m_sites, [&](const Site& site) { return IsRockClearOf(cell, site.At); });
}

bool Sketch::AddTower(Cell cell) {
    if (!HasRoomForTower(cell)) return false;
    const int orbit = Count();
    for (const Cell& image : ImagesOf(cell)) m_sites.push_back({image, orbit});
    return true;
}

bool Sketch::AddWall(Cell from, Cell to) {
    std::vector<Cell> rocks = m_rocks;
    for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
        for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
            if (!HasRoomForRock({x, y})) return false;
            for (const Cell& image : ImagesOf({x, y})) {
                if (std::ranges::count(rocks, image) == 0) rocks.push_back(image);
            }
        }
    }
    m_rocks = std::move(rocks);
    return true;
}

int Sketch::DistanceToTowers(Cell cell) const {
    int nearest = kFar;
    for (const Site& site : m_sites) nearest = std::min(nearest, SquaredDistance(cell, site.At));
    for (const Cell& image : ImagesOf(cell)) {
        if (image != cell) nearest = std::min(nearest, SquaredDistance(cell, image));
    }
    return nearest;
}

void Sketch::Scatter(int total, Cell from, Cell to, Random& random) {
    for (;;) {
        std::vector<Cell> free;
        std::vector<Cell> clear;
        for (int y = from.y; y <= to.y; ++y) {
            for (int x = from.x; x <= to.x; ++x) {
                const bool isWanted = Count() + std::ssize(ImagesOf({x, y})) <= total;
                if (!isWanted || !HasRoomForTower({x, y})) continue;
                free.emplace_back(x, y);
                if (KeepsRoadsClear({x, y})) clear.emplace_back(x, y);
            }
        }
        if (free.empty()) return;
        // A crowded field may have no room left that keeps clear of the roads, and the tuner then judges.
        if (!clear.empty()) free = std::move(clear);

        std::vector<Cell> choices(kScatterChoices);
        for (Cell& choice : choices) choice = free[random.Range(0, static_cast<int>(free.size()))];
        AddTower(std::ranges::max(choices, {}, [this](Cell cell) { return DistanceToTowers(cell); }));
    }
}

bool Sketch::KeepsRoadsClear(Cell cell) const {
    const std::vector<Cell> added = ImagesOf(cell);
    std::vector<Cell> towers = added;
    for (const Site& site : m_sites) towers.push_back(site.At);
    const auto isNew = [&](Cell tower) { return std::ranges::count(added, tower) > 0; };
    const auto isOpen = [&](Cell a, Cell b) {
        const auto blocks = [&](Cell other) { return StandsBetween(other, a, b); };
        return std::ranges::none_of(towers, blocks) && std::ranges::none_of(m_rocks, blocks);
    };
    // Only the roads that begin at a new tower, or that pass one, can have changed.
    for (auto a = towers.begin(); a != towers.end(); ++a) {
        for (auto b = a + 1; b != towers.end(); ++b) {
            const bool isNewRoad = isNew(*a) || isNew(*b);
            for (const Cell& other : towers) {
                if (other == *a || other == *b || !(isNewRoad || isNew(other))) continue;
                if (IsInTheWay(other, *a, *b) && isOpen(*a, *b)) return false;
            }
        }
    }
    return true;
}

std::vector<Sketch::Line> Sketch::OpenLines() const {
    std::vector<Line> lines;
    for (auto a = m_sites.begin(); a != m_sites.end(); ++a) {
        for (auto b = a + 1; b != m_sites.end(); ++b) {
            const auto blocks = [&](Cell cell) { return StandsBetween(cell, a->At, b->At); };
            if (std::ranges::any_of(m_rocks, blocks) || std::ranges::any_of(m_sites, blocks, &Site::At))
                continue;
            lines.push_back({a->At, b->At});
        }
    }
    std::ranges::stable_sort(lines, std::greater(),
                             [](const Line& line) { return SquaredDistance(line.From, line.To); });
    return lines;
}

void Sketch::BreakLongLines(int walls, Random& random) {
    for (int tries = 0; walls > 0 && tries < kTries; ++tries) {
        const std::vector<Line> lines = OpenLines();
        if (std::ssize(lines) < 2 * Count()) return;
        const Line line = lines[random.Range(0, std::min(kLongLineChoices, Count()))];
        const Vec2 along(line.To - line.From);
        const Cell middle(glm::round(Vec2(line.From) + along * random.Range(0.25f, 0.75f)));
        const Cell across = random.Chance(0.75f) ? Cell(1, 0) : Cell(0, 1);
        const int before = random.Range(0, 2);
        const int after = random.Range(1 - before, 2);
        if (AddWall(middle - across * before, middle + across * after)) --walls;
    }
}

void Sketch::BlockRoadsInTheWay() {
    const auto isInTheWay = [&](const Line& line) {
        return std::ranges::any_of(m_sites, [&](const Site& site) {
            return site.At != line.From && site.At != line.To && IsInTheWay(site.At, line.From, line.To);
        });
    };
    // The first cell on the line, from its middle outwards, where a rock has room.
    const auto block = [&](const Line& line) {
        const Vec2 along(line.To - line.From);
        return std::ranges::any_of(kBlockSteps, [&](int step) {
            const Cell cell(glm::round(Vec2(line.From) + along * (0.5f + static_cast<float>(step) / 12)));
            return DistanceToLine(cell, line.From, line.To) < 0.5f && AddWall(cell, cell);
        });
    };
    for (int tries = 0; tries < kTries; ++tries) {
        const std::vector<Line> lines = OpenLines();
        if (std::ranges::none_of(lines, [&](const Line& line) { return isInTheWay(line) && block(line); }))
            return;
    }
}

void Sketch::MakeHome(Cell cell, int camp) {
    const auto site = std::ranges::find(m_sites, cell, &Site::At);
    if (site == m_sites.end()) return;
    site->Camp = camp;
    site->IsHome = true;
}

template <class Accept>
int Sketch::DistanceToHomes(Cell cell, Accept accept) const {
    int nearest = kFar;
    for (const Site& site : m_sites) {
        if (site.IsHome && accept(site.Camp)) nearest = std::min(nearest, SquaredDistance(cell, site.At));
    }
    return nearest;
}

void Sketch::SeatCamps(int opponents) {
    const auto row = [](const Site& site) { return site.At.y; };
    const auto seat = [&](Cell cell, int camp) {
        MakeHome(cell, camp);
        if (m_symmetry != Symmetry::HalfTurn) MakeHome(Mirrored(cell), camp);
    };
    const Cell nearest = std::ranges::min(m_sites, {}, row).At;
    seat(nearest, kPlayer);

    int camp = kFirstOpponent;
    if (opponents % 2 == 1) {
        seat(m_symmetry == Symmetry::LeftRight ? std::ranges::max(m_sites, {}, row).At : -nearest, camp++);
    }
    for (; camp < kFirstOpponent + opponents; camp += 2) SeatPair(camp);
}

// Two opponents face each other across the middle, as far from everybody as can be.
void Sketch::SeatPair(int firstCamp) {
    const auto room = [this](const Site& site) {
        const int toOthers = DistanceToHomes(site.At, [](int) { return true; });
        const int toPlayer = DistanceToHomes(site.At, [](int camp) { return camp == kPlayer; });
        return site.At.x == 0 || site.IsHome ? -1 : 2 * toOthers + toPlayer;
    };
    const Site best = std::ranges::max(m_sites, {}, room);
    if (room(best) < 0) return;
    MakeHome(best.At, firstCamp);
    MakeHome(Mirrored(best.At), firstCamp + 1);
}

// Towers at the same distance are taken together, which keeps the symmetry.
void Sketch::Spread(int camp, int total) {
    std::map<int, std::vector<Site*>> byDistance;
    for (Site& site : m_sites) {
        const int own = DistanceToHomes(site.At, [&](int other) { return other == camp; });
        const int foreign = DistanceToHomes(site.At, [&](int other) { return other != camp; });
        if (site.Camp == kNeutral && own < foreign) byDistance[own].push_back(&site);
    }
    for (const auto& [distance, sites] : byDistance) {
        if (TowersOf(camp) + std::ssize(sites) > total) return;
        for (Site* site : sites) site->Camp = camp;
    }
}

int Sketch::TowersOf(int camp) const {
    return static_cast<int>(std::ranges::count(m_sites, camp, &Site::Camp));
}

bool Sketch::IsQuiet(Cell cell) const {
    const auto hides = [&](const Site& site) {
        const Cell step = cell - site.At;
        return std::abs(step.x) <= 1 && step.y >= -1 && step.y <= 3;
    };
    const auto passes = [&](const Line& line) { return DistanceToLine(cell, line.From, line.To) < 0.8f; };
    return std::ranges::none_of(m_sites, hides) && std::ranges::none_of(OpenLines(), passes) &&
           std::ranges::none_of(m_rocks, [&](Cell rock) { return SquaredDistance(cell, rock) <= 1; });
}

}  // namespace levels
