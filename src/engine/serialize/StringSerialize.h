#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/SerializeConverter.h"
#include "engine/serialize/text/StringPack.h"

namespace Kesmer {

// Objects to and from the text format: {name={ab,c},ids={1,2,3},flag=True,sub={v=7}}. A member that the
// text lacks reads as zero, whatever the record's own default is. Failures are `SerializeError`s.
class StringSerialize {
public:
    static std::string Serialize(ConstObjectRef ob);

    // Reads the text as it stands.
    template <class T>
    static T Deserialize(std::string_view str) {
        StringPack pack{std::string(str)};
        return SerializeConverter::Deserialize<T>(pack);
    }

    // These three first remove every space, also inside text values.
    static std::shared_ptr<void> Deserialize(std::string_view str, const platform::TypeInfo& type);
    static void Deserialize(std::string_view str, ObjectRef obj);
    static std::vector<std::shared_ptr<void>> DeserializeList(std::string_view str,
                                                              const platform::TypeInfo& element);
};

}  // namespace Kesmer
