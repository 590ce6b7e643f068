#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/machines/FSMSaveObject.h"
#include "engine/runtime/timers/TimerEvent.h"
#include "platform/core/Delegate.h"

namespace Kesmer {

class FCAnimator;
class FCBasePeople;
class FCUniversalPanel;

enum class FCSMNodeState { Init, Start, Update, Complete };

// A state machine read from a ".fcsm" file and stepped every frame as a timer. A step follows the current
// node's first condition that holds, through any switch nodes, to the next state. `totalTime` and
// `frequency` tell how long, and for how many steps, the machine has been in its current node.
//
// A file that is missing or cannot be read as one record gives a machine without nodes: it is set up, its
// kernel is started, and then it stops. A file that names an unknown class or node, and a step that goes
// round in switch nodes, log an error and stop the machine.
class FSMachine : public TimerEvent {
public:
    using NodeCallBack = platform::Delegate<FCSMNodeState, FSMNode&>;

    // What the set-up callback may do to a machine before its first node is entered.
    class FSMTool {
    public:
        explicit FSMTool(FSMachine& machine) : mMachine(machine) {}

        void SetUniversalPlane(const platform::Ref<FCUniversalPanel>& panel) {
            mMachine.SetUniversalPanel(panel);
        }
        void SetAnitmator(const platform::Ref<FCAnimator>& animator) { mMachine.SetAnitmator(animator); }
        void SetBasePeople(const platform::Ref<FCBasePeople>& people) { mMachine.SetBasePeople(people); }
        void SetKernel(std::shared_ptr<FCSMKernel> kernel) { mMachine.SetKernel(std::move(kernel)); }
        void SetAction(NodeCallBack action) { mMachine.SetAction(std::move(action)); }
        void SetComponent(const platform::Ref<platform::Component>& component) {
            mMachine.SetComponent(component, false);
        }

    private:
        FSMachine& mMachine;
    };
    using SetUp = platform::Delegate<FSMTool&>;

    // A state that the game's parts put into `mStateMaps`; the machine drops it when its time is up.
    struct StateData {
        std::string name;
        // Seconds left.
        float times = 0;
        int timece = 0;
    };

    // Starts the machine of the packed file `path` + ".fcsm", in `headName` if that is given.
    static std::shared_ptr<FSMachine> Create(const std::string& path, const SetUp& setUp = {},
                                             const std::string& headName = {});
    void LoadFile(const std::string& path, const SetUp& setUp, const std::string& headName);

    // Null until the head node is entered.
    FSMNode* StateNode() const { return m_stateNode.get(); }
    void GoToHead();
    // Follows the condition and answers whether it led to a state. Without `isChange`, a state that it leads
    // to directly is only completed, not entered.
    bool SwitchNode(const FSMCondition* condition, bool isChange);

    // The machine ends with the component it is bound to. With `isAuto`, an earlier binding stays.
    void SetComponent(const platform::Ref<platform::Component>& component, bool isAuto);
    // The panel and the animator bind the machine unless it is bound; a character always does.
    void SetUniversalPanel(const platform::Ref<FCUniversalPanel>& panel);
    void SetAnitmator(const platform::Ref<FCAnimator>& animator);
    void SetBasePeople(const platform::Ref<FCBasePeople>& people);
    void SetKernel(std::shared_ptr<FCSMKernel> kernel) { mFCSMKernel = std::move(kernel); }
    void SetAction(NodeCallBack action) { mCallBack = std::move(action); }

    float PlayLogic(float timeDp) override;

    // For the game's parts to work with. The machine never calls `mCallBack` or looks at `mStatesList`.
    std::shared_ptr<FCSMKernel> mFCSMKernel;
    platform::Ref<FCUniversalPanel> mMainPlane;
    platform::Ref<FCAnimator> mAnimator;
    platform::Ref<FCBasePeople> mBodyPeople;
    NodeCallBack mCallBack;
    std::map<std::string, StateData> mStateMaps;
    std::vector<StateData> mStatesList;

private:
    using Parts = std::vector<std::shared_ptr<FSMPart>>;

    void BindConditions(FSMSaveObject::ConditionMap& conditions);
    const std::shared_ptr<FSMNode>& NodeNamed(const std::string& name) const;
    void _SetUseNode(std::shared_ptr<FSMNode> node);
    void CollectParts(const FSMNode& node, std::set<std::string>& visited, Parts& parts);
    void Fail(const std::string& reason);

    std::string m_path;
    platform::Ref<platform::Component> mComponent;
    std::string mHeadName;
    FSMSaveObject::NodeMap mNodeMap;
    std::map<std::string, Parts> mNodeParts;
    std::shared_ptr<FSMNode> m_stateNode;
};

}  // namespace Kesmer
