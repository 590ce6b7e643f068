#pragma once

#include <filesystem>
#include <string_view>

#include "platform/render/assets/Bitmap.h"

// Picture files to and from pixels. Each function throws when it fails.
namespace platform::ImageFiles {

Bitmap DecodePng(std::string_view file);
Bitmap RasterizeSvg(std::string_view file, int width);
// For pictures without transparency, such as a frame.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& path);

}  // namespace platform::ImageFiles
