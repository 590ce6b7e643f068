/*
 * Builds a state machine from `mPath` and hands it the scene components set on this object, either
 * at the start or when `Init` is called.
 */
#include "engine/runtime/machines/FCSMObject.h"

#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/items/FCUniversalPanel.h"

namespace Kesmer {

using namespace platform;

void FCSMObject::Describe(TypeBuilder<FCSMObject>& type) {
    type.Field("mPanel", &FCSMObject::mPanel)
        .Field("mTor", &FCSMObject::mTor)
        .Field("mBasePeople", &FCSMObject::mBasePeople)
        .Field("mPath", &FCSMObject::mPath)
        .Field("IsStart", &FCSMObject::IsStart);
}

void FCSMObject::OnStart() {
    // Passes neither a kernel nor a callback, so a caller that has one calls `Init` itself.
    if (IsStart) Init();
}

void FCSMObject::Init(const std::shared_ptr<FCSMKernel>& kernel, const FSMachine::NodeCallBack& callBack) {
    // Without a path, `Machine` keeps what it held; with one, the new machine replaces it.
    if (mPath.empty()) return;
    Machine = FSMachine::Create(mPath, [&](FSMachine::FSMTool& tool) {
        if (mPanel) tool.SetUniversalPlane(mPanel);
        if (mTor) tool.SetAnitmator(mTor);
        if (mBasePeople) tool.SetBasePeople(mBasePeople);
        if (kernel) tool.SetKernel(kernel);
        if (callBack) tool.SetAction(callBack);
        tool.SetComponent(this);
    });
}

}  // namespace Kesmer
