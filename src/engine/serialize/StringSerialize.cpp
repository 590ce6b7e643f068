/*
 * Joins the shared converter to a text pack that lives for a single call. Writing walks the object
 * into the pack and takes its finished text; the reads here give the pack a copy of the text
 * without spaces and let the converter pull values from it.
 */
#include "engine/serialize/StringSerialize.h"

namespace Kesmer {
namespace {

std::string WithoutSpaces(std::string_view str) {
    std::string text(str);
    // Only ' ' goes, so tabs and line breaks stay. "{a=1, b=2}" becomes "{a=1,b=2}", where the
    // second name is "b" and not " b".
    std::erase(text, ' ');
    return text;
}

}  // namespace

std::string StringSerialize::Serialize(ConstObjectRef ob) {
    StringPack pack;
    SerializeConverter::Serialize(ob, pack);
    return pack.ToString();
}

std::shared_ptr<void> StringSerialize::Deserialize(std::string_view str, const platform::TypeInfo& type) {
    StringPack pack(WithoutSpaces(str));
    return SerializeConverter::Deserialize(pack, type);
}

void StringSerialize::Deserialize(std::string_view str, ObjectRef obj) {
    StringPack pack(WithoutSpaces(str));
    SerializeConverter::Deserialize(pack, obj);
}

std::vector<std::shared_ptr<void>> StringSerialize::DeserializeList(std::string_view str,
                                                                    const platform::TypeInfo& element) {
    StringPack pack(WithoutSpaces(str));
    return SerializeConverter::DeserializeList(pack, element);
}

}  // namespace Kesmer
