// Draws shipped levels as they begin, side by side on one sheet, with the game's own renderer.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "levels/Stage.h"
#include "platform/core/text/NumberText.h"
#include "platform/desktop/ImageFiles.h"
#include "platform/desktop/SystemFont.h"
#include "platform/desktop/Window.h"
#include "platform/render/Rendering.h"
#include "platform/ui/text/Font.h"

namespace {

using namespace levels;
using namespace platform;

// Serves as both the window's size and the cell's size. Paste reads rows of this width from the
// picture, so the two must agree.
constexpr Vec2Int kTile{270, 480};
constexpr int kColumns = 8;
constexpr int kPixelBytes = 4;

// Tiles count from the top left, and a bitmap's rows from the bottom.
void Paste(const Bitmap& picture, int tile, Bitmap& sheet) {
    // With 10 tiles the sheet is 960 pixels high. Tile 9 is in column 1 of the second row, so left
    // is 270 and bottom is 960 - 2 * 480 = 0.
    const int left = tile % kColumns * kTile.x;
    const int bottom = sheet.Height - (tile / kColumns + 1) * kTile.y;
    for (int y = 0; y < kTile.y; ++y) {
        std::copy_n(picture.Pixels.begin() + y * kTile.x * kPixelBytes, kTile.x * kPixelBytes,
                    sheet.Pixels.begin() + ((bottom + y) * sheet.Width + left) * kPixelBytes);
    }
}

int Run(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) throw std::runtime_error("Usage: level_sheet PNG_FILE LEVEL...");
    // SDL reads this when its video starts, so it must be set before the window is made. The 1
    // replaces a value that is already there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const Window window("level_sheet", kTile);
    Font::Install(OpenSystemFont());
    Stage stage;

    const int tiles = static_cast<int>(arguments.size()) - 1;
    // Ten levels give 8 columns and (10 + 7) / 8 = 2 rows, or 2160 by 960 pixels; three give a
    // sheet just three tiles wide.
    Bitmap sheet{std::min(tiles, kColumns) * kTile.x, (tiles + kColumns - 1) / kColumns * kTile.y};
    // Cells left over in the last row stay white and opaque.
    sheet.Pixels.assign(static_cast<std::size_t>(sheet.Width) * sheet.Height * kPixelBytes, 255);
    for (int tile = 0; tile < tiles; ++tile) {
        const std::optional<int> level = NumberText::ParseInt(arguments[tile + 1]);
        if (!level) throw std::runtime_error(fmt::format("{} is no level", arguments[tile + 1]));
        stage.SetTitle(arguments[tile + 1]);
        stage.Show(Layout::Shipped(*level));
        Rendering::DrawFrame();
        Paste(window.ReadPixels(), tile, sheet);
    }
    // Saved after the last tile, so an argument that is no number ends the run before a file is
    // written.
    ImageFiles::SavePng(sheet, arguments.front());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, Run);
}
