#pragma once

#include <memory>

namespace platform {

class Font;

// Opens a bold Chinese typeface installed on this machine, Noto Sans CJK SC for preference. Throws
// `std::runtime_error`, saying what to install, when no installed font has Chinese characters.
std::unique_ptr<Font> OpenSystemFont();

}  // namespace platform
