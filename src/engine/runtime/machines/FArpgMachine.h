#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/timers/StateTimeEvent.h"
#include "platform/core/Delegate.h"
#include "platform/core/Math.h"

namespace Kesmer {

// Steps a character through a chain of action nodes. A node's successor is taken when the timed state it
// asks for is active and its conditions hold. The machine makes only the root; the game adds the other
// nodes with `NewNode` and links them through their public fields. The machine owns them all, so a chain
// may loop.
class FArpgMachine {
public:
    struct FArpgNode;
    using Condition = std::function<bool(const FArpgNode& current, const FArpgNode& successor)>;

    // The `type` of a step callback.
    static constexpr int kChosen = -1;
    static constexpr int kEntered = 0;
    static constexpr int kStepped = 1;

    // What an author sets for a node.
    struct FArgpBaseData {
        // The group of timed states that must be active; empty for none.
        std::string conditionState;
        // How long the node before must have run.
        float conditionTimes = 0;
        std::string nodeName;
        std::vector<Condition> ConditionCallBack;
        std::vector<std::function<void(FArpgNode& node, float time, int type)>> PlayStateCallBacks;
        // The node that was made from it.
        FArpgNode* mNode = nullptr;
    };

    struct FArpgNode {
        FArpgNode(platform::Delegate<FArpgNode&> mainCallBack, FArpgMachine& machine);

        // The node that was entered, or null to stay. It may be this one, entered again.
        FArpgNode* Play(float seconds, const std::vector<std::string>& activeStates);
        // Where the chain really goes when this node is chosen.
        FArpgNode& GetRealArpg();
        bool ConditonCall(const FArpgNode& successor) const;
        void PlayStateCallBack(float time, int type);
        void Reset(bool isALL);

        std::shared_ptr<FArgpBaseData> mFArgpBaseData;
        float curTimes = 0;
        float totalTimes = 0;
        // In the order they are tried.
        std::vector<FArpgNode*> mNextData;
        FArpgNode* mSkipNode = nullptr;
        // Asked when this node is a successor; may be emptied.
        Condition mConditionCall = Greater;
        // Its place in an editor.
        platform::Rect mRect;
        // The root of its chain.
        FArpgNode* mMian = this;
        FArpgMachine* mArpgMachine;
        // On a root: who hears of each node entered, and the shared nodes that stand in for others by name.
        platform::Delegate<FArpgNode&> mMainCallBack;
        std::map<std::string, FArpgNode*> mMainBuffs;
    };

    FArpgMachine() { NewRoot(); }
    FArpgMachine(const FArpgMachine&) = delete;
    FArpgMachine& operator=(const FArpgMachine&) = delete;

    // Starts a new chain, with no timed states, and makes its root current.
    FArpgNode& NewRoot();
    // A node of the present chain, not yet linked to any other.
    FArpgNode& NewNode(FArgpBaseData data);

    FArpgNode& CurrentNode() const { return *mCurFArpgData; }
    StateTimeEvent& TimedStates() const { return *mStateTimeEvent; }
    void SetData(const std::string& key, std::any data) { mDataBuff[key] = std::move(data); }

    // True when a node was entered. A step from inside a step answers false.
    bool PlayUpdate(float seconds);

    // The default condition: the current node has run for the successor's `conditionTimes`.
    static bool Greater(const FArpgNode& current, const FArpgNode& successor);

    platform::Delegate<FArpgNode&> StateCallBack;
    StateTimeEvent::Listener TimeStateCallBack;
    std::map<std::string, std::any> mDataBuff;
    std::string mStartNodeName;
    bool mIsPause = false;

private:
    void UpdateTimeState(StateTimeEvent::STimeData& data, StateTimeEvent::STimeType type);
    void CallBackStateChange(FArpgNode& node);

    std::vector<std::unique_ptr<FArpgNode>> m_nodes;
    FArpgNode* m_root = nullptr;
    FArpgNode* mCurFArpgData = nullptr;
    std::shared_ptr<StateTimeEvent> mStateTimeEvent;
    bool mIsLock = false;
};

}  // namespace Kesmer
