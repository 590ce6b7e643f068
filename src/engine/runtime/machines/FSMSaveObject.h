#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/runtime/core/FFilePath.h"
#include "engine/runtime/machines/FSMPart.h"

namespace Kesmer {

class FSaveHandle;

// The contents of a ".fcsm" file, which is this record in the serializer's text format. Reading drops every
// space, so no name or value in the file can hold one.
struct FSMSaveObject {
    using NodeMap = std::map<std::string, std::shared_ptr<FSMNode>>;
    // By the name of the node they belong to.
    using ConditionMap = std::map<std::string, FSMConditions>;

    // All the nodes, or all the conditions, of one class.
    struct Data {
        static void Describe(platform::TypeBuilder<Data>& type);

        std::string typeName;
        // The text of a list of that class.
        std::string value;
    };

    static void Describe(platform::TypeBuilder<FSMSaveObject>& type);

    // Adds the file's nodes and conditions to the maps. Null, with a notice in the log and nothing added,
    // for a file that is missing or cannot be read as one record; throws `std::runtime_error` for one that
    // names an unknown class.
    static std::shared_ptr<FSMSaveObject> Load(const std::string& path, NodeMap& nodes,
                                               ConditionMap& conditions,
                                               FFilePath pathType = FFilePath::FP_Relative);

    platform::Array<Data> NodeDatas;
    platform::Array<Data> LogicDatas;
    std::string HeadName;
    // May be empty.
    std::string KernalName;

private:
    static std::shared_ptr<FSMSaveObject> Read(const FSaveHandle& file, NodeMap& nodes,
                                               ConditionMap& conditions);
};

}  // namespace Kesmer
