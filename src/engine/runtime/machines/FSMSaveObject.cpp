#include "engine/runtime/machines/FSMSaveObject.h"

#include "engine/resources/files/FSaveHandle.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "platform/core/Log.h"

namespace Kesmer {

using namespace platform;

void FSMSaveObject::Data::Describe(TypeBuilder<Data>& type) {
    type.Field("typeName", &Data::typeName).Field("value", &Data::value);
}

void FSMSaveObject::Describe(TypeBuilder<FSMSaveObject>& type) {
    type.Field("NodeDatas", &FSMSaveObject::NodeDatas)
        .Field("LogicDatas", &FSMSaveObject::LogicDatas)
        .Field("HeadName", &FSMSaveObject::HeadName)
        .Field("KernalName", &FSMSaveObject::KernalName);
}

std::shared_ptr<FSMSaveObject> FSMSaveObject::Load(const std::string& path, NodeMap& nodes,
                                                   ConditionMap& conditions, FFilePath pathType) {
    const FSaveHandle file = FSaveHandle::Create(path, pathType, FOpenType::OT_Txt);
    auto saved = file.IsLoad() ? file.GetObject<FSMSaveObject>() : nullptr;
    if (!saved) {
        Log::Info(path + "FCSM文件加载失败");
        return nullptr;
    }

    const ScriptModule scripts = FUniversalFunction::GetAssembly();
    for (const Data& list : saved->NodeDatas) {
        for (const auto& node : scripts.ReadList<FSMNode>(list.typeName, list.value))
            nodes[node->NodeName] = node;
    }
    for (const Data& list : saved->LogicDatas) {
        for (const auto& condition : scripts.ReadList<FSMCondition>(list.typeName, list.value)) {
            conditions[condition->BelongName].push_back(condition);
        }
    }
    return saved;
}

}  // namespace Kesmer
