#include <cstddef>
#include <cstdint>
#include <string_view>

#include "QuietRuntime.h"
#include "engine/resources/files/FSaveHandle.h"
#include "engine/serialize/EveryKind.h"

// Any bytes are either a container or a `SerializeError`, and so is the entry in them.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Kesmer;
    static const QuietRuntime runtime;
    FSaveHandle handle = FSaveHandle::Create("", FFilePath::FP_Abs, FOpenType::OT_Write);
    try {
        handle.SetBytes({reinterpret_cast<const char*>(data), size});
        // A key short enough for the fuzzer to find.
        handle.GetObject<samples::PartlyStored>("k");
    } catch (const SerializeError&) {
        return 0;
    }
    return 0;
}
