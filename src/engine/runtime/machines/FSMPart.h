#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

class FSMachine;

using Unit_Vector2 = platform::Vec2;

// The base of a state machine's nodes and conditions, from which the game derives its own. Such a class
// describes its fields with its base, and goes into the `TypeRegistry` so that a file can name it.
class FSMPart {
public:
    virtual ~FSMPart() = default;

    // Called when the node that the part belongs to is first entered; true asks for a call at every entry.
    virtual bool Init(FSMachine&) { return false; }
};

// A way from the node `BelongName` to the node `ToNodeName`.
class FSMCondition : public FSMPart {
public:
    static void Describe(platform::TypeBuilder<FSMCondition>& type);

    virtual bool Judge(FSMachine&) { return false; }

    std::string ToNodeName;
    std::string BelongName;
    // The lowest is judged first.
    int sort = 0;
};

using FSMConditions = std::vector<std::shared_ptr<FSMCondition>>;

// A state, or a switch that the machine passes through without stopping.
class FSMNode : public FSMPart {
public:
    static void Describe(platform::TypeBuilder<FSMNode>& type);

    virtual void OnStart(FSMachine&) {}
    virtual void OnComplete(FSMachine&) {}
    // In each step that does not leave the node.
    virtual void OnUpdate(FSMachine&) {}
    // The condition to follow now, by default the first that holds; null to stay.
    virtual const FSMCondition* HandleUpdate(FSMachine& machine);
    virtual bool IsSwitchNode() const { return false; }

    void RegCondition(FSMConditions conditions);
    const FSMConditions& GetConditions() const { return mToCondition; }

    std::string NodeName;
    // Its place in the editor.
    Unit_Vector2 Pos;

protected:
    FSMConditions mToCondition;
};

// The logic that belongs to a whole machine.
class FCSMKernel {
public:
    static void Describe(platform::TypeBuilder<FCSMKernel>&) {}

    virtual ~FCSMKernel() = default;

    virtual void Init(FSMachine&) {}
};

}  // namespace Kesmer
