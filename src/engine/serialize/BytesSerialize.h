#pragma once

#include <memory>

#include "engine/serialize/SerializeConverter.h"
#include "engine/serialize/binary/BytesPack.h"

namespace Kesmer {

// Objects to and from the binary format. A read starts at the pack's read position and moves it on, and
// must ask for the type that was written. Failures are `SerializeError`s.
class BytesSerialize {
public:
    // The pack can be read back at once, which makes a deep copy.
    static BytesPack Serialize(ConstObjectRef ob) {
        BytesPack pack;
        SerializeConverter::Serialize(ob, pack);
        return pack;
    }

    template <class T>
    static T Deserialize(BytesPack& pack) {
        return SerializeConverter::Deserialize<T>(pack);
    }
    static std::shared_ptr<void> Deserialize(BytesPack& pack, const platform::TypeInfo& type) {
        return SerializeConverter::Deserialize(pack, type);
    }
    static void Deserialize(BytesPack& pack, ObjectRef obj) { SerializeConverter::Deserialize(pack, obj); }
};

}  // namespace Kesmer
