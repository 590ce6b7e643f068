#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietRuntime.h"
#include "TextRoundTrip.h"

// Any text either reads or is a `SerializeError`, and what it reads is written as a text that reads back,
// or refused.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QuietRuntime runtime;
    samples::PartlyStored record;
    try {
        const std::string_view text(reinterpret_cast<const char*>(data), size);
        record = Kesmer::StringSerialize::Deserialize<samples::PartlyStored>(text);
    } catch (const Kesmer::SerializeError&) {
        return 0;
    }
    ExpectTheTextToReadBack(record);
    return 0;
}
