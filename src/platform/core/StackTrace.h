#pragma once

#include <string>

namespace platform {

// For a handler of the log feed: the calls that led to the message, innermost first, one a line. A function
// that the program does not export (see the linker's `-rdynamic`) shows as a file and an offset, which
// `addr2line` can look up.
std::string StackTraceOfLogMessage();

}  // namespace platform
