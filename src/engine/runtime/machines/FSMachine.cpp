/*
 * Builds a machine of named nodes from a file and runs it as a timer. Loading checks the targets
 * of the conditions before attaching them, lets the caller's set-up act on the machine, starts the
 * kernel and enters the head node. From then on PlayLogic asks the current node for a condition
 * and hands it to SwitchNode, which walks the graph and enters the state it reaches through
 * _SetUseNode. Loading errors and circular switch nodes end in Fail, which logs the path with the
 * reason and stops the timer.
 */
#include "engine/runtime/machines/FSMachine.h"

#include <stdexcept>

#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/timers/TimerController.h"
#include "platform/core/Log.h"

namespace Kesmer {

using namespace platform;

std::shared_ptr<FSMachine> FSMachine::Create(const std::string& path, const SetUp& setUp,
                                             const std::string& headName) {
    // The machine is registered as a timer before the file is read, so that a StopTimer during
    // loading acts on a registered timer. The caller gets the machine back even when loading ended
    // in Fail.
    auto machine = TimerController::SetTimer(std::make_shared<FSMachine>());
    machine->LoadFile(path + ".fcsm", setUp, headName);
    return machine;
}

void FSMachine::LoadFile(const std::string& path, const SetUp& setUp, const std::string& headName) {
    m_path = path;
    try {
        FSMSaveObject::ConditionMap conditions;
        const auto saved = FSMSaveObject::Load(path, mNodeMap, conditions);
        if (saved) mHeadName = saved->HeadName;
        if (!headName.empty()) mHeadName = headName;
        BindConditions(conditions);

        FSMTool tool(*this);
        setUp(tool);
        // A kernel given by the set-up callback wins over the class named in the file.
        if (!mFCSMKernel && saved && !saved->KernalName.empty()) {
            mFCSMKernel = FUniversalFunction::GetAssembly().CreateInstance<FCSMKernel>(saved->KernalName);
        }
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }

    if (mFCSMKernel) mFCSMKernel->Init(*this);
    if (mHeadName.empty() || mNodeMap.empty()) return StopTimer();
    if (!mNodeMap.contains(mHeadName)) return Fail("没有找到节点:" + mHeadName);
    GoToHead();
}

void FSMachine::BindConditions(FSMSaveObject::ConditionMap& conditions) {
    for (auto& [owner, list] : conditions) {
        // A way that leads nowhere is reported now rather than on the day it is taken.
        for (const auto& condition : list) NodeNamed(condition->ToNodeName);
        NodeNamed(owner)->RegCondition(std::move(list));
    }
}

const std::shared_ptr<FSMNode>& FSMachine::NodeNamed(const std::string& name) const {
    const auto found = mNodeMap.find(name);
    if (found == mNodeMap.end()) throw std::runtime_error("没有找到节点:" + name);
    return found->second;
}

void FSMachine::GoToHead() {
    _SetUseNode(NodeNamed(mHeadName));
}

bool FSMachine::SwitchNode(const FSMCondition* condition, bool isChange) {
    // The switch nodes passed in this call. Meeting one again counts as a loop: with A leading to
    // B and B back to A, the second visit to A fails.
    std::set<const FSMNode*> passed;
    while (condition) {
        const std::shared_ptr<FSMNode> target = NodeNamed(condition->ToNodeName);
        if (!target->IsSwitchNode()) {
            if (isChange) {
                _SetUseNode(target);
            } else {
                target->OnComplete(*this);
            }
            return true;
        }
        if (!passed.insert(target.get()).second) {
            Fail("选择节点构成循环:" + target->NodeName);
            return false;
        }
        condition = target->HandleUpdate(*this);
        // Past a switch node the final state is entered even if the caller passed false.
        isChange = true;
    }
    return false;
}

void FSMachine::_SetUseNode(std::shared_ptr<FSMNode> node) {
    // The old node completes while it is still the current one. Time and step count restart before
    // the new node's Init and OnStart, so both see fresh values.
    if (m_stateNode) m_stateNode->OnComplete(*this);
    _startTime = Now();
    frequency = 0;
    m_stateNode = node;
    node->Init(*this);
    node->OnStart(*this);

    const auto [parts, isFirstEntry] = mNodeParts.try_emplace(node->NodeName);
    if (isFirstEntry) {
        std::set<std::string> visited;
        CollectParts(*node, visited, parts->second);
    } else {
        for (const auto& part : parts->second) part->Init(*this);
    }
}

// Gathers the conditions reachable from the node through switch nodes, and those switch nodes, but
// keeps just the parts whose Init answers true; later entries of the node initialise these again.
// `visited` ends the recursion when switch nodes lead back to each other.
void FSMachine::CollectParts(const FSMNode& node, std::set<std::string>& visited, Parts& parts) {
    for (const auto& condition : node.GetConditions()) {
        if (condition->Init(*this)) parts.push_back(condition);
        const std::shared_ptr<FSMNode> target = NodeNamed(condition->ToNodeName);
        if (!target->IsSwitchNode() || !visited.insert(target->NodeName).second) continue;
        if (target->Init(*this)) parts.push_back(target);
        CollectParts(*target, visited, parts);
    }
}

float FSMachine::PlayLogic(float timeDp) {
    if (!m_stateNode) return -1;
    const bool hasMoved = SwitchNode(m_stateNode->HandleUpdate(*this), true);
    // A node entered in this step gets its first OnUpdate in the next one. SwitchNode also answers
    // false after a failure, hence the second check.
    if (!hasMoved && IsValid()) m_stateNode->OnUpdate(*this);

    for (auto& [name, state] : mStateMaps) state.times -= timeDp;
    std::erase_if(mStateMaps, [](const auto& entry) { return entry.second.times <= 0; });
    return 0;
}

void FSMachine::Fail(const std::string& reason) {
    Log::Error(m_path + ":状态机已停止:" + reason);
    StopTimer();
}

void FSMachine::SetComponent(const Ref<Component>& component, bool isAuto) {
    if (isAuto && mComponent) return;
    mComponent = component;
    SetBody(component);
}

void FSMachine::SetUniversalPanel(const Ref<FCUniversalPanel>& panel) {
    mMainPlane = panel;
    SetComponent(panel, true);
}

void FSMachine::SetAnitmator(const Ref<FCAnimator>& animator) {
    mAnimator = animator;
    SetComponent(animator, true);
}

void FSMachine::SetBasePeople(const Ref<FCBasePeople>& people) {
    mBodyPeople = people;
    SetComponent(people, false);
}

}  // namespace Kesmer
