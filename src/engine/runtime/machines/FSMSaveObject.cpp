/*
 * Turns a state machine file into node and condition objects. `Load` checks that the text is a
 * single record and has `Read` fill two local maps, which are merged into the caller's maps only
 * after everything has been read. `Read` first gets the record itself, then expands each of its
 * lists by the class name stored beside it.
 */
#include "engine/runtime/machines/FSMSaveObject.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/resources/files/FSaveHandle.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "platform/core/Log.h"
#include "platform/core/text/Ascii.h"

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

namespace {

// The text format reads whatever it is given, so a file that is empty, cut short or followed by more text
// would pass for a machine with fewer parts. A file holds one record: it opens with a brace, and the brace
// that closes it ends the file.
bool IsOneRecord(std::string_view text) {
    text = Trim(text);
    if (!text.starts_with('{')) return false;
    int depth = 0;
    // "{a{b}}" returns to depth 0 at index 5, the last of 6 characters, and passes; "{a}{b}" does
    // so at index 2 and fails. Braces inside values count too, so they must balance.
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at + 1 == text.size();
    }
    return false;
}

}  // namespace

std::shared_ptr<FSMSaveObject> FSMSaveObject::Load(const std::string& path, NodeMap& nodes,
                                                   ConditionMap& conditions, FFilePath pathType) {
    const FSaveHandle file = FSaveHandle::Create(path, pathType, FOpenType::OT_Txt);
    // Filled in place of the caller's maps, so a failure halfway through the lists leaves those
    // untouched.
    NodeMap readNodes;
    ConditionMap readConditions;
    std::shared_ptr<FSMSaveObject> saved;
    try {
        if (file.IsLoad() && IsOneRecord(file.GetText())) saved = Read(file, readNodes, readConditions);
    } catch (const SerializeError&) {
        // Only a serializer error ends as null here; other exceptions pass on to the caller, still
        // before the merge.
        saved = nullptr;
    }
    if (!saved) {
        Log::Info(path + "FCSM文件加载失败");
        return nullptr;
    }
    // A node replaces one of the same name already in the map, while conditions are added behind
    // those their owner has.
    for (auto& [name, node] : readNodes) nodes[name] = std::move(node);
    for (auto& [owner, list] : readConditions) std::ranges::move(list, std::back_inserter(conditions[owner]));
    return saved;
}

std::shared_ptr<FSMSaveObject> FSMSaveObject::Read(const FSaveHandle& file, NodeMap& nodes,
                                                   ConditionMap& conditions) {
    auto saved = file.GetObject<FSMSaveObject>();
    if (!saved) return nullptr;
    const ScriptModule scripts = FUniversalFunction::GetAssembly();
    for (const Data& list : saved->NodeDatas) {
        // Of two nodes with one name in the file, the later one stays.
        for (const auto& node : scripts.ReadList<FSMNode>(list.typeName, list.value))
            nodes[node->NodeName] = node;
    }
    for (const Data& list : saved->LogicDatas) {
        for (const auto& condition : scripts.ReadList<FSMCondition>(list.typeName, list.value)) {
            // Conditions of one owner gather in file order, even across lists of different
            // classes; `BelongName` is not checked against the nodes.
            conditions[condition->BelongName].push_back(condition);
        }
    }
    return saved;
}

}  // namespace Kesmer
