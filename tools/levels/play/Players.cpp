#include "levels/play/Players.h"

#include <limits>
#include <optional>

#include "levels/play/Forecast.h"

namespace levels {
namespace {

using Action = Order::Action;

// What a gesture must gain to be worth making, in the forecast's levels.
constexpr float kEffort = 1.5f;
// To the novice, a tower one unit further away is as uninviting as one this many levels higher.
constexpr float kLevelsPerDistance = 5;

// Every road that the player's towers could be given, whether or not they have room for it.
std::vector<Order> OpenLinks(const Board& board) {
    std::vector<Order> links;
    for (int from = 0; from < board.Count(); ++from) {
        const Board::Tower& tower = board.Towers[from];
        for (int to = 0; tower.IsOwn() && to < board.Count(); ++to) {
            if (board.Map.Sees[from][to] && !tower.LeadsTo(to)) links.push_back({Action::Link, from, to});
        }
    }
    return links;
}

std::vector<Order> Cuts(const Board& board) {
    std::vector<Order> cuts;
    for (int from = 0; from < board.Count(); ++from) {
        if (!board.Towers[from].IsOwn()) continue;
        for (const int to : board.Towers[from].Roads) cuts.push_back({Action::Cut, from, to});
    }
    return cuts;
}

// A cut, a new road, or one after the other at the same tower.
std::vector<std::vector<Order>> Moves(const Board& board) {
    const std::vector<Order> cuts = Cuts(board);
    std::vector<std::vector<Order>> moves;
    for (const Order& cut : cuts) moves.push_back({cut});
    for (const Order& link : OpenLinks(board)) {
        const Board::Tower& tower = board.Towers[link.From];
        if (tower.HasFreeRoad()) moves.push_back({link});
        for (const Order& cut : cuts) {
            if (cut.From == link.From && std::ssize(tower.Roads) <= tower.RoadLimit)
                moves.push_back({cut, link});
        }
    }
    return moves;
}

void Apply(const Order& order, Board& board) {
    std::vector<int>& roads = board.Towers[order.From].Roads;
    if (order.Does == Action::Cut) {
        std::erase(roads, order.To);
        return;
    }
    roads.push_back(order.To);
    if (board.Towers[order.To].IsOwn()) std::erase(board.Towers[order.To].Roads, order.From);
}

bool IsAtFront(const Board& board, int tower) {
    for (int other = 0; other < board.Count(); ++other) {
        if (board.Map.Sees[tower][other] && !board.Towers[other].IsOwn()) return true;
    }
    return false;
}

// The link with the lowest cost among those that a tower has room for and `cost` does not refuse.
template <class Cost>
std::vector<Order> CheapestLink(const Board& board, Cost cost) {
    std::vector<Order> best;
    float lowest = std::numeric_limits<float>::max();
    for (const Order& link : OpenLinks(board)) {
        if (!board.Towers[link.From].HasFreeRoad()) continue;
        const std::optional<float> price = cost(link.From, link.To);
        if (!price || *price >= lowest) continue;
        lowest = *price;
        best = {link};
    }
    return best;
}

std::vector<Order> CheapestAttack(const Board& board, float costPerLevel) {
    return CheapestLink(board, [&](int from, int to) -> std::optional<float> {
        if (board.Towers[to].IsOwn()) return std::nullopt;
        return board.Distance(from, to) + costPerLevel * static_cast<float>(board.Towers[to].Level);
    });
}

}  // namespace

std::vector<Order> DecideByForecast(const Board& board) {
    Forecast forecast(board);
    std::vector<Order> best;
    float bestWorth = forecast.Worth(board);
    Board trial = board;
    for (const std::vector<Order>& move : Moves(board)) {
        trial.Towers = board.Towers;
        for (const Order& order : move) Apply(order, trial);
        const float worth = forecast.Worth(trial) - kEffort * static_cast<float>(move.size());
        if (worth <= bestWorth) continue;
        bestWorth = worth;
        best = move;
    }
    return best;
}

std::vector<Order> DecideByRuleOfThumb(const Board& board) {
    if (auto attack = CheapestAttack(board, 1 / kLevelsPerDistance); !attack.empty()) return attack;
    for (const Order& cut : Cuts(board)) {
        const bool hasBetterUse = IsAtFront(board, cut.From) || !IsAtFront(board, cut.To);
        if (board.Towers[cut.To].IsOwn() && hasBetterUse) return {cut};
    }
    return CheapestLink(board, [&](int from, int to) -> std::optional<float> {
        if (IsAtFront(board, from) || !IsAtFront(board, to)) return std::nullopt;
        return board.Distance(from, to);
    });
}

std::vector<Order> DecideByTip(const Board& board) {
    return CheapestAttack(board, 0);
}

}  // namespace levels
