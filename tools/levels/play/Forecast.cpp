#include "levels/play/Forecast.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "Scripts/SmallGame/Battle/Utils/TowerUtils.h"

namespace levels {
namespace {

using namespace SmallGame;

constexpr float kHorizon = 30;
// What holding a tower is worth, in levels a second.
constexpr float kTowerWorth = 2.5f;
// A level is worth less in a tower that already has all its roads, and less still taken off a neutral one.
constexpr float kSpareLevelWorth = 0.3f;
constexpr float kUsefulLevelWorth = 0.6f;
constexpr float kNeutralLevelWorth = 0.5f;

// The blows that a soldier of one kind needs to fell one of another.
float BlowsToFell(int kind, int victimKind) {
    const auto& soldiers = Config::Table().TowerGameSoldierAsset();
    const auto& row = Config::Table().TowerGameAtkAsset().Get(static_cast<float>(kind));
    const std::array factors{row.SoldierAtk1, row.SoldierAtk2, row.SoldierAtk3,
                             row.SoldierAtk4, row.SoldierAtk5, row.SoldierAtk6};
    const float blow = factors.at(victimKind - 1) * static_cast<float>(soldiers.Get(kind).SoldierPower);
    return std::ceil(static_cast<float>(soldiers.Get(victimKind).SoldierBlood) / blow);
}

// The seconds within the horizon that are left after a tower, drained at that rate, has fallen.
float SecondsAfterFall(const Board::Tower& tower, float drain, float delay) {
    return drain > 0 ? std::max(0.0f, kHorizon - delay - static_cast<float>(tower.Level) / drain) : 0;
}

}  // namespace

Forecast::Forecast(const Board& board) : m_topLevel(Config::Table().TowerGameTowerAsset().MaxLevel) {
    for (const Board::Tower& tower : board.Towers) {
        const auto& row = *TowerUtils::GetLevelRow(tower.Level);
        const auto& soldier = Config::Table().TowerGameSoldierAsset().Get(tower.Kind);
        const auto levelSize = static_cast<float>(row.TowerExp);

        Rates& rates = m_rates.emplace_back();
        for (int roads = 1; roads <= kMostRoads; ++roads) {
            rates.Stream[roads] = TowerUtils::GetLineFactor(row, roads) *
                                  static_cast<float>(soldier.SoldierCreatePower) /
                                  static_cast<float>(100 * roads);
        }
        rates.Growth = tower.Camp == kNeutral ? 0 : row.TowerLevelupSpeed / levelSize;
        rates.Aid = static_cast<float>(soldier.SoldierReplenishPower) / levelSize;
        rates.Siege = static_cast<float>(soldier.SoldierSiegePower) / levelSize;
        rates.Frailty = static_cast<float>(soldier.SoldierDefencePower) / 100;
        rates.Speed = soldier.SoldierSpeed / 100 / TimeUtils::DefaultFrameTime;
        for (const Board::Tower& other : board.Towers) {
            rates.Edge.push_back(BlowsToFell(other.Kind, tower.Kind) / BlowsToFell(tower.Kind, other.Kind));
        }
    }
}

float Forecast::Worth(const Board& board) {
    m_flows.assign(board.Towers.size(), {});
    for (int from = 0; from < board.Count(); ++from) {
        const std::vector<int>& roads = board.Towers[from].Roads;
        if (roads.empty()) m_flows[from].Gain += m_rates[from].Growth;
        for (const int to : roads) AddRoad(board, from, to);
    }
    float worth = 0;
    for (int index = 0; index < board.Count(); ++index) {
        const Board::Tower& tower = board.Towers[index];
        worth += tower.IsOwn() ? OwnWorth(tower, m_flows[index]) : ForeignWorth(tower, m_flows[index]);
    }
    return worth;
}

float Forecast::StreamOf(const Board& board, int from) const {
    return m_rates[from].Stream.at(board.Towers[from].Roads.size());
}

void Forecast::AddRoad(const Board& board, int from, int to) {
    const Rates& source = m_rates[from];
    Flow& flow = m_flows[to];
    float stream = StreamOf(board, from);
    if (board.Towers[from].Camp == board.Towers[to].Camp) {
        flow.Gain += stream * source.Aid;
        return;
    }
    if (board.Towers[to].LeadsTo(from)) {
        stream = std::max(0.0f, stream - StreamOf(board, to) / source.Edge[to]);
    }
    const float loss = stream * source.Siege * m_rates[to].Frailty;
    if (board.Towers[from].IsOwn()) {
        flow.LossToPlayer += loss;
        flow.March += loss * board.Distance(from, to) / source.Speed;
    } else {
        flow.LossToOthers += loss;
    }
}

float Forecast::OwnWorth(const Board::Tower& tower, const Flow& flow) const {
    const float net = flow.Gain - flow.LossToOthers;
    if (net < 0) return net * kHorizon * kUsefulLevelWorth - kTowerWorth * SecondsAfterFall(tower, -net, 0);

    // A full tower passes its soldiers on, if it has a road for them.
    const bool passesOn = !tower.Roads.empty();
    const float gain =
        passesOn ? net * kHorizon : std::min(net * kHorizon, static_cast<float>(m_topLevel - tower.Level));
    return gain * (tower.RoadLimit < kMostRoads ? kUsefulLevelWorth : kSpareLevelWorth);
}

float Forecast::ForeignWorth(const Board::Tower& tower, const Flow& flow) {
    if (flow.LossToPlayer <= 0) return 0;
    const float loss = flow.LossToPlayer + flow.LossToOthers;
    const float drain = loss - flow.Gain;
    const float held = SecondsAfterFall(tower, drain, flow.March / flow.LossToPlayer);
    const float levelWorth = tower.Camp == kNeutral ? kNeutralLevelWorth : kUsefulLevelWorth;
    // Whoever strikes last takes the tower, so the prize is shared by the weight of the blows.
    return flow.LossToPlayer * (kHorizon * levelWorth + kTowerWorth * held / loss);
}

}  // namespace levels
