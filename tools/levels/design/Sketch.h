#pragma once

#include <vector>

#include "levels/Layout.h"
#include "platform/core/Random.h"

namespace levels {

// The shape of a level in the making: where towers and rocks stand, and whose the towers are. Whatever is
// added is added at all its mirror images, or, if one of them has no room, not at all.
class Sketch {
public:
    enum class Symmetry { LeftRight, HalfTurn, BothAxes };

    struct Site {
        Cell At;
        // The same for a tower and its images.
        int Orbit = 0;
        int Camp = kNeutral;
        // One of the towers from which its camp spreads.
        bool IsHome = false;
    };

    explicit Sketch(Symmetry symmetry) : m_symmetry(symmetry) {}

    const std::vector<Site>& Sites() const { return m_sites; }
    const std::vector<Cell>& Rocks() const { return m_rocks; }
    int Count() const { return static_cast<int>(m_sites.size()); }

    bool AddTower(Cell cell);
    // Fills the rectangle between two corners with rocks.
    bool AddWall(Cell from, Cell to);

    // Adds towers between the two corners, each well away from the others and from the roads between them,
    // until there are `total` or no more fit.
    void Scatter(int total, Cell from, Cell to, platform::Random& random);
    // Puts short walls across some of the longest lines of sight, so that fronts form.
    void BreakLongLines(int walls, platform::Random& random);
    // Puts a rock on each line of sight that passes too close to another tower to draw a road along, while
    // there is room for one.
    void BlockRoadsInTheWay();

    // Does nothing for a cell without a tower.
    void MakeHome(Cell cell, int camp);
    // Gives the nearest towers to the player, and the opponents homes far from those and from each other.
    void SeatCamps(int opponents);
    // Gives a camp the neutral towers around its homes, as long as it has no more than `total`.
    void Spread(int camp, int total);
    int TowersOf(int camp) const;

    // Whether something small could stand there in plain view, and out of the way of every road.
    bool IsQuiet(Cell cell) const;

private:
    struct Line {
        Cell From;
        Cell To;
    };

    std::vector<Cell> ImagesOf(Cell cell) const;
    bool HasRoomForTower(Cell cell) const;
    bool HasRoomForRock(Cell cell) const;
    // Whether a tower there, and at its images, would leave every road clear of the towers beside it.
    bool KeepsRoadsClear(Cell cell) const;
    int DistanceToTowers(Cell cell) const;
    // To the nearest home whose camp is accepted.
    template <class Accept>
    int DistanceToHomes(Cell cell, Accept accept) const;
    void SeatPair(int firstCamp);
    // Nearly the scene's lines of sight, the longest first.
    std::vector<Line> OpenLines() const;

    Symmetry m_symmetry;
    std::vector<Site> m_sites;
    std::vector<Cell> m_rocks;
};

}  // namespace levels
