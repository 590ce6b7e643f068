#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/serialize/ObjectRef.h"
#include "engine/serialize/SerializeError.h"
#include "engine/serialize/SerializeTool.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// Walks an object to or from any back end, with the one converter that the program shares.
class SerializeConverter {
public:
    static void Serialize(ConstObjectRef ob, SerializeTool& tool);

    // A new object of the type.
    static std::shared_ptr<void> Deserialize(SerializeTool& tool, const platform::TypeInfo& type);
    // Replaces every stored member of a record; any other kind of value stays as it is.
    static void Deserialize(SerializeTool& tool, ObjectRef obj);
    // A list of new objects of the type.
    static std::vector<std::shared_ptr<void>> DeserializeList(SerializeTool& tool,
                                                              const platform::TypeInfo& element);

    template <class T>
    static T Deserialize(SerializeTool& tool) {
        const std::shared_ptr<void> value = Deserialize(tool, platform::TypeOf<T>());
        return value ? std::move(*static_cast<T*>(value.get())) : T();
    }

    // Whether a text that is no number fails the read. Unless set, it is logged and read as 0.
    static bool ThrowException();
    static void SetThrowException(bool throws);
};

}  // namespace Kesmer
