#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietRuntime.h"
#include "engine/serialize/EveryKind.h"
#include "engine/serialize/StringSerialize.h"

// Any text either reads or is a `SerializeError`.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QuietRuntime runtime;
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        Kesmer::StringSerialize::Serialize(Kesmer::StringSerialize::Deserialize<samples::PartlyStored>(text));
    } catch (const Kesmer::SerializeError&) {
    }
    return 0;
}
