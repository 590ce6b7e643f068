/*
 * Turns the return addresses of the current call stack into names and cuts off the frames that
 * belong to the logging itself. Names are cached by address in a runtime slot, so a runtime must
 * exist.
 */
#include "platform/core/StackTrace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr std::size_t kMostFrames = 32;

// Finding a name means searching every symbol of the program.
struct KnownFrames {
    std::unordered_map<const void*, std::string> Names;
};

std::string NameOfFrame(const void* address) {
    Dl_info found;
    if (!::dladdr(address, &found)) return fmt::format("{}", address);
    // Without a symbol, the offset from the load base is shown, which stays the same wherever the
    // module was loaded.
    if (!found.dli_sname) {
        return fmt::format("{}+{:#x}", std::filesystem::path(found.dli_fname).filename().string(),
                           static_cast<const char*>(address) - static_cast<const char*>(found.dli_fbase));
    }
    // The demangler allocates with malloc, hence `std::free`. It yields null for a name that is
    // not mangled, such as a C function, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(found.dli_sname, nullptr, nullptr, nullptr), &std::free);
    // Template and parameter lists would fill the screen.
    const std::string name = readable ? readable.get() : found.dli_sname;
    // `platform::Log::Write(int)` becomes `platform::Log::Write`, the form that the search in
    // `StackTraceOfLogMessage` compares with.
    return name.substr(0, name.find_first_of("<(["));
}

}  // namespace

std::string StackTraceOfLogMessage() {
    std::array<void*, kMostFrames> addresses;
    const auto count = static_cast<std::size_t>(::backtrace(addresses.data(), kMostFrames));

    std::vector<std::string> frames;
    for (const void* address : std::span(addresses).first(count)) {
        std::string& name = Runtime::Slot<KnownFrames>().Names[address];
        if (name.empty()) name = NameOfFrame(address);
        frames.push_back(name);
    }
    const auto write = std::ranges::find(frames, "platform::Log::Write");
    // Drops everything up to and including the writer; if it is not found, all frames stay.
    if (write != frames.end()) frames.erase(frames.begin(), write + 1);
    return fmt::format("{}", fmt::join(frames, "\n"));
}

}  // namespace platform
