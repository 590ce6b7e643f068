#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "QuietRuntime.h"
#include "TextRoundTrip.h"
#include "engine/serialize/BytesSerialize.h"
#include "engine/serialize/EveryKind.h"

// Any bytes either read or are a `SerializeError`, and what was read of the whole of them survives being
// stored again. Whatever was read is written as a text that reads back, or refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kesmer;
    static const QuietRuntime runtime;
    BytesPack input;
    input.CreateReadBytes({data, data + size}, 0);
    samples::PartlyStored record;
    try {
        BytesSerialize::Deserialize(input, record);
    } catch (const SerializeError&) {
        return 0;
    }
    ExpectTheTextToReadBack(record);
    // What was read of data with more after it may have counted on those bytes to be built at all.
    BytesPack first;
    try {
        first = BytesSerialize::Serialize(record);
    } catch (const SerializeError&) {
        if (input.IsOver()) std::abort();
        return 0;
    }
    const BytesPack second =
        BytesSerialize::Serialize(BytesSerialize::Deserialize<samples::PartlyStored>(first));
    if (!std::ranges::equal(first.Data(), second.Data())) std::abort();
    return 0;
}
