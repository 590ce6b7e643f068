#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QuietRuntime.h"
#include "engine/serialize/BytesSerialize.h"
#include "engine/serialize/EveryKind.h"

// Any bytes either read or are a `SerializeError`, and what was read survives being stored again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kesmer;
    static const QuietRuntime runtime;
    BytesPack input;
    input.CreateReadBytes({data, data + size}, 0);
    samples::EveryKind record;
    try {
        BytesSerialize::Deserialize(input, record);
    } catch (const SerializeError&) {
        return 0;
    }
    BytesPack first = BytesSerialize::Serialize(record);
    const BytesPack second =
        BytesSerialize::Serialize(BytesSerialize::Deserialize<samples::EveryKind>(first));
    if (!std::ranges::equal(first.Data(), second.Data())) std::abort();
    return 0;
}
