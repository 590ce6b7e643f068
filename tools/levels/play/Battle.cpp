/*
 * Runs a level without a screen: Play advances the simulation tick by tick and lets a Player give
 * at most one order at each of its turns. Battle feeds the simulation its own copies of the
 * survey's units, answers its display calls from the survey, and reads the state of the battle
 * back from those same copies. The simulation's contexts and the random generator are reached
 * through static calls, so Play seeds the generator before it sets up a battle, and a battle
 * clears its server when it ends.
 */
#include "levels/play/Battle.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/InputOrder.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Battle/IntentUnit/NullBattleDisplay.h"
#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Battle/Utils/TimeUtils.h"
#include "platform/core/Random.h"

namespace levels {
namespace {

using namespace SmallGame;

// As the client sets it.
constexpr float kAiReactionTicks = 1;
// A person looks at a new level before touching it.
constexpr float kSecondsToLook = 2;

int Ticks(float seconds) {
    return static_cast<int>(std::lround(seconds / TimeUtils::DefaultFrameTime));
}

// The simulation names towers by one-based numbers as text, so "1" is index 0 of the survey; IdOf
// is the inverse.
int IndexOf(const std::string& towerId) {
    return std::stoi(towerId) - 1;
}

std::string IdOf(int index) {
    return std::to_string(index + 1);
}

// One run of the simulation, for which it stands in as the display.
class Battle final : public NullBattleDisplay {
public:
    explicit Battle(const Survey& level) : m_level(level) {
        for (const Unit& tower : level.Towers) m_towers.push_back(std::make_shared<Unit>(tower));
        LevelDataIntent& intent = IntentExtension::LevelData(Contexs::Server().Intent());
        // Copies the pointers, not the units, so Look and Result see the camps that the simulation
        // writes.
        intent.levelData = m_towers;
        intent.manager = this;
        intent.Speed = kAiReactionTicks;
        m_server.Init(SoldierViews::None);
    }
    // The intent was given this object's address, so the server is cleared while the members still
    // exist.
    ~Battle() override { m_server.Clear(); }

    void Tick() { m_server.Feature()->ServerFeatureUpdate(); }

    Board Look() const {
        Board board{m_level};
        for (const auto& unit : m_towers) {
            const auto& roads =
                *ContexExtension::GetCurUIDEntity(Contexs::Server().Game(), IdOf(unit->ID - 1))
                     ->LinkRoadsCom();
            Board::Tower tower{unit->campID, unit->unitID, unit->level, roads.MaxCount};
            for (const std::string& target : *roads.CurRoads) tower.Roads.push_back(IndexOf(target));
            board.Towers.push_back(std::move(tower));
        }
        return board;
    }

    // The tower may have fallen since the order was decided.
    void Give(const Order& order) const {
        if (m_towers[order.From]->campID != kPlayer) return;
        (order.Does == Order::Action::Link ? InputOrder::Link : InputOrder::Break)(IdOf(order.From),
                                                                                   IdOf(order.To));
    }

    // Winning takes every tower, neutral ones included: 7 held out of 8 is still undecided.
    Outcome::End Result() const {
        const auto held = std::ranges::count(m_towers, kPlayer, &Unit::campID);
        if (held == 0) return Outcome::End::Lost;
        return held == std::ssize(m_towers) ? Outcome::End::Won : Outcome::End::Undecided;
    }
    bool LostAHome() const { return m_lostAHome; }

    platform::Vec3 GetTowerCenterPos(const std::shared_ptr<Unit>& unit) override {
        return m_level.Centers[unit->ID - 1];
    }
    bool IsOriginCanLink(const std::string& startTowerID, const std::string& endTowerID) override {
        return m_level.Sees[IndexOf(startTowerID)][IndexOf(endTowerID)];
    }
    void ChangeTowerCamp(const std::shared_ptr<Unit>& tower, int campId) override {
        // Compares with the camp in the survey, which stays as it was at the start. The flag
        // remains set even if the player retakes the tower.
        m_lostAHome |= campId != kPlayer && m_level.Towers[tower->ID - 1].campID == kPlayer;
        NullBattleDisplay::ChangeTowerCamp(tower, campId);
    }

private:
    // Not a copy, so the survey must outlive the battle.
    const Survey& m_level;
    std::vector<std::shared_ptr<Unit>> m_towers;
    SmallGameServer m_server;
    bool m_lostAHome = false;
};

}  // namespace

Outcome Play(const Survey& level, const Player& player, float secondsAllowed) {
    // The opponents draw their reaction times from this.
    platform::Random::Shared() = platform::Random(Ticks(player.SecondsPerOrder));
    Battle battle(level);
    std::deque<Order> orders;
    int nextOrder = Ticks(kSecondsToLook);
    int tick = 0;
    for (; tick < Ticks(secondsAllowed) && battle.Result() == Outcome::End::Undecided; ++tick) {
        if (tick == nextOrder) {
            // The player looks again only once the earlier orders are used up. At 1.5 seconds an
            // order, three orders go out at about 2, 3.5 and 5 seconds, and the next look comes at
            // 6.5.
            if (orders.empty()) std::ranges::copy(player.Decide(battle.Look()), std::back_inserter(orders));
            if (!orders.empty()) {
                battle.Give(orders.front());
                orders.pop_front();
            }
            // The pace must round to at least one tick, or the tick would pass nextOrder and never
            // equal it again.
            nextOrder += Ticks(player.SecondsPerOrder);
        }
        battle.Tick();
    }
    return {battle.Result(), static_cast<float>(tick) * TimeUtils::DefaultFrameTime, battle.LostAHome()};
}

}  // namespace levels
