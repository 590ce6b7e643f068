#include "levels/design/Families.h"

#include <array>
#include <cmath>
#include <numbers>

namespace levels {
namespace {

using platform::Random;
using Symmetry = Sketch::Symmetry;

// How far the towers stand from the middle row. In the field's last row they would grow into the HUD.
int DepthFor(const Brief& brief, Random& random) {
    return brief.Towers <= 7 && random.Chance(0.4f) ? kHalfDepth - 2 : kHalfDepth - 1;
}

int WallsFor(const Brief& brief, Random& random) {
    return random.Range(0, 2) + brief.Towers / 8;
}

// One tower on the middle line, or two beside it.
void AddRank(Sketch& sketch, int y, Random& random) {
    sketch.AddTower({random.Chance(0.5f) ? 0 : random.Range(2, 4), y});
}

// The end rows are left to the homes, unless the field is crowded.
void Fill(Sketch& sketch, const Brief& brief, int depth, Random& random) {
    const int reach = brief.Towers > 10 ? depth : depth - 1;
    sketch.Scatter(brief.Towers, {-kHalfWidth, -reach}, {kHalfWidth, reach}, random);
}

// Both halves alike, so that only the starting strengths differ.
Sketch Mirror(const Brief& brief, Random& random) {
    Sketch sketch(Symmetry::BothAxes);
    const int depth = DepthFor(brief, random);
    AddRank(sketch, -depth, random);
    if (brief.Towers % 2 == 1) sketch.AddTower({0, 0});
    Fill(sketch, brief, depth, random);
    sketch.BreakLongLines(WallsFor(brief, random), random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// Corner against corner, each with a strong flank and a weak one.
Sketch Pinwheel(const Brief& brief, Random& random) {
    Sketch sketch(Symmetry::HalfTurn);
    const int depth = DepthFor(brief, random);
    const int side = random.Chance(0.5f) ? 1 : -1;
    sketch.AddTower({side * random.Range(2, 4), -depth});
    if (brief.Towers % 2 == 1) sketch.AddTower({0, 0});
    const int bladeRow = -random.Range(2, 4);
    if (random.Chance(0.6f))
        sketch.AddWall({side * kHalfWidth, bladeRow}, {side * random.Range(1, 3), bladeRow});
    Fill(sketch, brief, depth, random);
    sketch.BreakLongLines(sketch.Rocks().empty() ? 2 : brief.Towers / 11, random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// An oval with two ways round, about a crag or a prize.
Sketch Ring(const Brief& brief, Random& random) {
    const int onRing = std::min(brief.Towers - random.Range(0, 2), 10);
    Sketch sketch(onRing % 2 == 0 ? Symmetry::BothAxes : Symmetry::LeftRight);
    const int depth = DepthFor(brief, random);
    const double width = random.Range(3.2f, 4.4f);
    const double offset = random.Chance(0.6f) ? 0 : 0.5;
    for (int place = 0; place <= onRing / 2; ++place) {
        const double angle = 2 * std::numbers::pi * (place + offset) / onRing;
        // The slight excess settles the cells that lie exactly half way.
        const platform::Vec2 point(width * std::sin(angle), -(depth + 0.01) * std::cos(angle));
        sketch.AddTower(Cell(glm::round(point)));
    }

    const int inside = brief.Towers - sketch.Count();
    if (inside % 2 == 1) sketch.AddTower({0, 0});
    sketch.Scatter(brief.Towers, {-2, -4}, {2, 4}, random);
    const int cragWidth = random.Range(0, 3);
    const int cragDepth = random.Range(0, 4);
    sketch.AddWall({0, 0}, {cragWidth, 0});
    sketch.AddWall({0, 0}, {0, cragDepth});
    if (random.Chance(0.4f)) sketch.AddWall({0, 0}, {1, 1});
    if (sketch.Rocks().empty()) sketch.BreakLongLines(1, random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// Two or three roads to the enemy, parted by ridges that may have a crossing.
Sketch Lanes(const Brief& brief, Random& random) {
    Sketch sketch(random.Chance(0.5f) ? Symmetry::BothAxes : Symmetry::LeftRight);
    const int depth = DepthFor(brief, random);
    const int ridge = brief.Towers >= 8 && random.Chance(0.5f) ? 2 : 0;
    const int reach = depth - random.Range(2, 5);
    const int gap = reach >= 3 ? random.Range(0, 3) : 0;
    sketch.AddWall({ridge, -reach}, {ridge, -gap});
    sketch.AddWall({ridge, gap}, {ridge, reach});
    AddRank(sketch, -depth, random);
    AddRank(sketch, depth, random);
    if (ridge == 0) {
        const int lane = random.Range(2, 5);
        sketch.Scatter(brief.Towers, {lane, 1 - depth}, {lane, depth - 1}, random);
    }
    Fill(sketch, brief, depth, random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// A wall across the field with one gate or two, and a tower in each.
void AddGatedWall(Sketch& sketch, int y, bool hasOneGate, Random& random) {
    if (hasOneGate) {
        sketch.AddTower({0, y});
        sketch.AddWall({2, y}, {kHalfWidth, y});
        return;
    }
    const int gate = random.Range(3, 5);
    sketch.AddTower({gate, y});
    sketch.AddWall({0, y}, {gate - 2, y});
}

// Choke points: whoever holds the gates holds the field.
Sketch Gates(const Brief& brief, Random& random) {
    Sketch sketch(Symmetry::LeftRight);
    const int depth = DepthFor(brief, random);
    const bool hasOneGate = random.Chance(0.5f);
    if (brief.Towers >= 9 && random.Chance(0.5f)) {
        const int row = random.Range(2, 4);
        AddGatedWall(sketch, -row, hasOneGate, random);
        AddGatedWall(sketch, row, !hasOneGate, random);
    } else {
        AddGatedWall(sketch, random.Range(-1, 2), hasOneGate, random);
    }
    AddRank(sketch, -depth, random);
    AddRank(sketch, depth, random);
    Fill(sketch, brief, depth, random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// A keep behind walls, which is the enemy's to be stormed or the player's to break out of.
Sketch Siege(const Brief& brief, Random& random) {
    Sketch sketch(Symmetry::LeftRight);
    const int depth = DepthFor(brief, random);
    const int side = random.Chance(0.65f) ? 1 : -1;
    const int front = depth - random.Range(3, 5);
    sketch.AddTower({0, side * depth});
    if (random.Chance(0.5f)) {
        sketch.AddTower({0, side * (depth - 4)});
        sketch.AddWall({2, side * front}, {2, side * (depth - random.Range(1, 3))});
        sketch.AddWall({2, side * front}, {random.Range(2, 5), side * front});
    } else {
        const int half = random.Range(1, 3);
        sketch.AddWall({0, side * front}, {half, side * front});
        sketch.AddWall({half, side * front}, {half, side * (front + 1)});
        sketch.AddTower({half + 2, side * (front + random.Range(0, 2))});
    }
    sketch.AddTower({random.Range(2, 4), -side * depth});
    Fill(sketch, brief, depth, random);
    sketch.BreakLongLines(brief.Towers / 12, random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// Ranks of one, two or three towers in parade order, which screen one another.
Sketch Lattice(const Brief& brief, Random& random) {
    Sketch sketch(random.Chance(0.5f) ? Symmetry::BothAxes : Symmetry::LeftRight);
    const int rowStep = brief.Towers <= 7 ? 4 : random.Range(2, 4);
    const int flank = rowStep == 2 ? kHalfWidth : random.Range(3, 5);
    const int inner = rowStep == 4 ? random.Range(2, 4) : 2;
    const float fullness = static_cast<float>(brief.Towers * rowStep) / 34;
    bool isOnMiddle = random.Chance(0.5f);
    const int depth = kHalfDepth - 1;
    for (int y = -depth; y <= depth; y += rowStep, isOnMiddle = !isOnMiddle) {
        const Cell post(isOnMiddle ? 0 : inner, y);
        // A rock in a tower's place keeps full ranks from being all alike.
        if (std::abs(y) < depth && random.Chance(0.2f)) {
            sketch.AddWall(post, post);
        } else {
            sketch.AddTower(post);
        }
        if (isOnMiddle && random.Chance(fullness)) sketch.AddTower({flank, y});
    }
    Fill(sketch, brief, depth, random);
    sketch.BreakLongLines(WallsFor(brief, random), random);
    sketch.SeatCamps(brief.Opponents);
    return sketch;
}

// Every camp has a home at the rim, and the prizes lie between them.
Sketch FreeForAll(const Brief& brief, Random& random) {
    const bool hasCorners = brief.Opponents == 3;
    Sketch sketch(hasCorners ? Symmetry::BothAxes : Symmetry::LeftRight);
    const int depth = DepthFor(brief, random);
    const Cell corner(random.Range(2, 4), depth);
    std::vector<Cell> homes{{0, -depth}, {-corner.x, depth}, corner};
    if (hasCorners) {
        homes.front() = {random.Chance(0.5f) ? corner.x : -corner.x, -depth};
        homes.emplace_back(-homes.front().x, -depth);
    } else if (brief.Opponents == 4) {
        const int row = random.Range(-1, 2);
        homes.insert(homes.end(), {{-kHalfWidth, row}, {kHalfWidth, row}});
    }
    for (int camp = kPlayer; const Cell& home : homes) {
        sketch.AddTower(home);
        sketch.MakeHome(home, camp++);
    }
    if (random.Chance(0.7f)) sketch.AddTower({0, hasCorners ? 0 : random.Range(0, 3)});
    if (random.Chance(0.7f)) sketch.AddWall({0, depth - random.Range(1, 3)}, {0, depth});
    Fill(sketch, brief, depth, random);
    sketch.BreakLongLines(WallsFor(brief, random), random);
    return sketch;
}

}  // namespace

Sketch DrawSketch(const Brief& brief, Random& random) {
    // In the order of `Family`.
    constexpr std::array kDrawers{Mirror, Pinwheel, Ring, Lanes, Gates, Siege, Lattice, FreeForAll};
    return kDrawers.at(static_cast<std::size_t>(brief.Shape))(brief, random);
}

}  // namespace levels
