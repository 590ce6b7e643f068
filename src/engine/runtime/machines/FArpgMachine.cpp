/*
 * Steps a chain of action nodes through time and reports the node it enters. `PlayUpdate` notes
 * the groups of the active timed states, advances those states, then passes the groups to `Play`
 * on the current node. `Play` adds the time, looks for a successor and announces the one entered
 * through the callback on the chain's root, which leads to `StateCallBack`. `NewNode` ties a node
 * to the root of that moment, so `NewRoot` has to come before the nodes of its chain.
 */
#include "engine/runtime/machines/FArpgMachine.h"

#include <algorithm>
#include <utility>

#include "platform/core/ScopeExit.h"

namespace Kesmer {

using FArpgNode = FArpgMachine::FArpgNode;

namespace {

bool HasItsState(const FArpgNode& node, const std::vector<std::string>& activeStates) {
    if (!node.mFArgpBaseData || node.mFArgpBaseData->conditionState.empty()) return true;
    return std::ranges::find(activeStates, node.mFArgpBaseData->conditionState) != activeStates.end();
}

}  // namespace

FArpgNode::FArpgNode(platform::Delegate<FArpgNode&> mainCallBack, FArpgMachine& machine)
    : mArpgMachine(&machine), mMainCallBack(std::move(mainCallBack)) {}

FArpgNode* FArpgNode::Play(float seconds, const std::vector<std::string>& activeStates) {
    curTimes += seconds;
    totalTimes += seconds;
    // Runs before the search, so a callback that changes the times or `mNextData` affects the
    // choice made in this same step.
    PlayStateCallBack(seconds, kStepped);

    const auto found = std::ranges::find_if(mNextData, [&](const FArpgNode* successor) {
        return HasItsState(*successor, activeStates) && ConditonCall(*successor);
    });
    if (found == mNextData.end()) return nullptr;

    FArpgNode& chosen = **found;
    // Both nodes start again from zero, so a chain that loops back, or a node that succeeds
    // itself, has to run its full time once more.
    Reset(true);
    chosen.Reset(true);
    chosen.PlayStateCallBack(0, kChosen);

    // The chosen node may only stand in for another. It hears `kChosen`, while the real one hears
    // `kEntered` and becomes current; if they are the same node, it hears both in that order.
    FArpgNode& entered = chosen.GetRealArpg();
    entered.Reset(true);
    entered.PlayStateCallBack(0, kEntered);
    mMian->mMainCallBack(entered);
    return &entered;
}

// `mSkipNode` wins over a shared node of the same name. Only one hop is made: a skip set on the
// result is not followed.
FArpgNode& FArpgNode::GetRealArpg() {
    if (mSkipNode) return *mSkipNode;
    if (!mFArgpBaseData) return *this;
    const auto shared = mMian->mMainBuffs.find(mFArgpBaseData->nodeName);
    return shared == mMian->mMainBuffs.end() ? *this : *shared->second;
}

bool FArpgNode::ConditonCall(const FArpgNode& successor) const {
    const auto holds = [&](const Condition& condition) { return condition(*this, successor); };
    if (successor.mConditionCall && !holds(successor.mConditionCall)) return false;
    return !successor.mFArgpBaseData ||
           std::ranges::all_of(successor.mFArgpBaseData->ConditionCallBack, holds);
}

void FArpgNode::PlayStateCallBack(float time, int type) {
    if (!mFArgpBaseData) return;
    for (const auto& callBack : mFArgpBaseData->PlayStateCallBacks) callBack(*this, time, type);
}

void FArpgNode::Reset(bool isALL) {
    curTimes = 0;
    if (isALL) totalTimes = 0;
}

FArpgNode& FArpgMachine::NewRoot() {
    mStateTimeEvent =
        std::make_shared<StateTimeEvent>(StateTimeEvent::Listener(this, &FArpgMachine::UpdateTimeState));
    const platform::Delegate<FArpgNode&> onEntered(this, &FArpgMachine::CallBackStateChange);
    m_root = m_nodes.emplace_back(std::make_unique<FArpgNode>(onEntered, *this)).get();
    mCurFArpgData = m_root;
    return *m_root;
}

FArpgNode& FArpgMachine::NewNode(FArgpBaseData data) {
    FArpgNode& node = *m_nodes.emplace_back(std::make_unique<FArpgNode>(nullptr, *this));
    node.mFArgpBaseData = std::make_shared<FArgpBaseData>(std::move(data));
    // This pointer and `mMian` are set here because the node's default root is itself, where it
    // would find neither the shared nodes nor the callback.
    node.mFArgpBaseData->mNode = &node;
    node.mMian = m_root;
    return node;
}

bool FArpgMachine::PlayUpdate(float seconds) {
    if (mIsPause || mIsLock) return false;

    // Held here because a listener may start a new chain.
    const std::shared_ptr<StateTimeEvent> states = mStateTimeEvent;
    // Collected first, so that a state which runs out in this step still counts.
    std::vector<std::string> activeStates;
    for (const auto& state : *states->GetStimeDataList()) activeStates.push_back(state->Group);

    mIsLock = true;
    // Releases the lock even when a callback throws; otherwise each later step would answer false.
    const platform::ScopeExit unlock([this] { mIsLock = false; });
    states->PlayLogic(seconds);
    // The current node is read after the timed states have run, so a chain started by one of their
    // listeners is the one that steps.
    FArpgNode* entered = mCurFArpgData->Play(seconds, activeStates);
    if (entered) mCurFArpgData = entered;
    return entered != nullptr;
}

bool FArpgMachine::Greater(const FArpgNode& current, const FArpgNode& successor) {
    // With `conditionTimes` 0.5 and steps of 0.25, the first step gives 0.25 and fails, the second
    // gives 0.5 and passes.
    return !successor.mFArgpBaseData || current.curTimes >= successor.mFArgpBaseData->conditionTimes;
}

void FArpgMachine::UpdateTimeState(StateTimeEvent::STimeData& data, StateTimeEvent::STimeType type) {
    TimeStateCallBack(data, type);
}

void FArpgMachine::CallBackStateChange(FArpgNode& node) {
    StateCallBack(node);
}

}  // namespace Kesmer
