#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/SmallGame/Battle/Entity/IContexHelp.h"
#include "Scripts/SmallGame/Battle/System/AI/OstrunAISystem.h"
#include "Scripts/SmallGame/Battle/Tools/JRandom.h"

namespace SmallGame {

// Plays one camp, in cycles over its towers. It takes the tower, of those not yet planned in the cycle, that
// sees the fewest towers of other camps, chooses the most valuable set of roads for it, and then gives one
// order a step: first the breaks, then the links. A plan of no roads leaves the tower's roads standing.
class OstrunAICore : public OstrunAISystem::IAICore {
public:
    // A set of road targets for the tower `uid`, and by how much it beats what the tower does now.
    struct SubData {
        int flag = 0;
        std::string uid;
        float sort = 0;
        std::vector<std::string> ops;
    };

    // `type` is the camp, `group` holds the AI controllers, and `dp` scales the reaction time.
    OstrunAICore(IContexHelp& help, int type, const GameGroup& group, float dp);

    void Update() override;

    // From now on the core plans nothing, and orders roads by chance for every AI camp.
    void SetRandom(JRandom random) { mRandom = random; }

    bool IsHaveExecuteOps(const std::string& uid) const;
    SubData TryGetData(const GameEntity& entity, int flag, float t, std::vector<std::string> objs) const;

    // The value to the tower of having roads to `objs`, or of growing when there are none.
    float GetOutExp(GameContex& contex, const GameEntity* entity, std::span<const std::string> objs) const;

    // The score of a tower that sees `count` towers of other camps. The lowest is planned first.
    static float GetSort0(int count);

protected:
    OstrunAICore(int maxFrame, IContexHelp& help, int type, const GameGroup& group);

    // A further factor on the value of one road.
    virtual float GetRoadBias(GameContex& /*contex*/, const GameEntity& /*tower*/,
                              const GameEntity& /*target*/) const {
        return 1;
    }

private:
    // A tower with its score and the towers it sees.
    struct MyAIData {
        const GameEntity* Tower = nullptr;
        float k0 = 0;
        std::vector<std::string> ops;
    };

    // Taken off every tower's score.
    static constexpr float mProB = 0.3f;
    // The factors on attacking and on growing, and the margin by which new roads must beat the present ones.
    static constexpr float mAttackDp = 1.1f;
    static constexpr float mDefDp = 0.9f;
    static constexpr float mDefaultDp = 1.01f;

    void UpdateRandom();
    void ExecuteStep();
    bool BreakUnplannedRoad() const;
    void Plan();
    std::optional<MyAIData> ChooseTower() const;
    MyAIData Survey(const GameEntity& tower) const;
    SubData ChooseTargets(const GameEntity& tower, const std::vector<std::string>& candidates) const;
    // The value of one road that gets `share` of the tower's production.
    static float RoadValue(GameContex& contex, const GameEntity& tower, const GameEntity& target,
                           float share);

    IContexHelp& m_help;
    const GameGroup& m_group;
    int mType;
    // The reaction time, in ticks.
    int mMaxFrame;
    int m_waitTick = 0;
    // The towers planned, and the roads ordered, in this cycle.
    std::set<std::string> mMaps;
    std::set<std::pair<std::string, std::string>> mBans;
    SubData mExecute;
    // The next target of the plan; -1 without a plan.
    int mExecuteStep = -1;
    std::optional<JRandom> mRandom;
};

}  // namespace SmallGame
