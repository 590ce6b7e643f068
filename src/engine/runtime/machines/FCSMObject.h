#pragma once

#include <memory>
#include <string>

#include "engine/runtime/machines/FSMachine.h"
#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// Runs the state machine of a ".fcsm" file for as long as this component lives.
class FCSMObject : public UnitObject {
public:
    static void Describe(platform::TypeBuilder<FCSMObject>& type);

    // Starts the machine, with this kernel in place of the file's if one is given. Needs a path.
    void Init(const std::shared_ptr<FCSMKernel>& kernel = {}, const FSMachine::NodeCallBack& callBack = {});

    // Handed to the machine where they are set.
    platform::Ref<FCUniversalPanel> mPanel;
    platform::Ref<FCAnimator> mTor;
    platform::Ref<FCBasePeople> mBasePeople;
    // Without ".fcsm".
    std::string mPath;
    // Calls `Init` before the first frame.
    bool IsStart = true;

    std::shared_ptr<FSMachine> Machine;

protected:
    void OnStart() override;
};

}  // namespace Kesmer
