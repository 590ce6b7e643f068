/*
 * Turns text into layouts, with one word for a cell and one line for a row. Rows are counted
 * across the whole text, and a new layout begins whenever the count is a multiple of the height.
 * Blank lines and comments may therefore stand between drawings but not inside one. What the
 * readers of cells and rows throw is caught in the line loop and thrown again with the line's
 * number.
 */
#include "levels/design/Drawings.h"

#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "platform/core/text/NumberText.h"

namespace levels {
namespace {

using SmallGame::UnitID;

// Each in the order of the numbers they stand for.
constexpr std::string_view kCamps = "NBRGYP";
// Offsets from `UnitID::TowerInfantry`, so the order must follow the ids.
constexpr std::string_view kKinds = "fhbc";
// Offsets from `UnitID::Farmer`, likewise.
constexpr std::string_view kVillagers = "fgv";
constexpr std::string_view kBubbles = ".!*?";

// The index of the sign in `signs` is its number; an unknown sign throws.
int Meaning(std::string_view signs, char sign) {
    const std::size_t index = signs.find(sign);
    if (index == std::string_view::npos) {
        throw std::runtime_error(fmt::format("expected one of {}, not {}", signs, sign));
    }
    return static_cast<int>(index);
}

// A tower is written as camp, level and kind: "B12f" is camp 1, level 12, first kind. A villager
// is "@", kind and bubble: "@g!" is the second kind with bubble 1.
void ReadCell(const std::string& word, Cell cell, Layout& layout) {
    if (word == ".") return;
    if (word == "###") return layout.AddRock(cell);
    if (word.size() == 3 && word.front() == '@') {
        return layout.AddVillager(cell, UnitID::Farmer + Meaning(kVillagers, word[1]),
                                  Meaning(kBubbles, word[2]));
    }
    // For a word of one sign the length wraps round to a huge number, but `substr` cuts it to what
    // is left, here an empty string.
    const std::optional<int> level = platform::NumberText::ParseInt(word.substr(1, word.size() - 2));
    if (!level) throw std::runtime_error(fmt::format("{} is no tower, rock or villager", word));
    layout.AddTower(cell, UnitID::TowerInfantry + Meaning(kKinds, word.back()), Meaning(kCamps, word.front()),
                    *level);
}

void ReadRow(const std::vector<std::string>& words, int y, Layout& layout) {
    constexpr int kColumns = 2 * kHalfWidth + 1;
    if (words.size() != kColumns) throw std::runtime_error(fmt::format("expected {} cells", kColumns));
    for (int x = -kHalfWidth; const std::string& word : words) ReadCell(word, {x++, y}, layout);
}

}  // namespace

std::vector<Layout> ReadDrawings(const std::string& text) {
    constexpr int kRows = 2 * kHalfDepth + 1;
    std::vector<Layout> layouts;
    std::istringstream lines(text);
    int rows = 0;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream cells(line);
        const std::vector<std::string> words{std::istream_iterator<std::string>(cells), {}};
        const bool isRow = !words.empty() && !words.front().starts_with("//");
        try {
            // A gap is allowed just when the last drawing is complete.
            if (!isRow && rows % kRows != 0) throw std::runtime_error(fmt::format("expected {} rows", kRows));
            if (!isRow) continue;
            if (rows % kRows == 0) layouts.emplace_back();
            // The first line of a drawing is the row at `kHalfDepth`, and each next one lies one
            // lower.
            ReadRow(words, kHalfDepth - rows++ % kRows, layouts.back());
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("drawings, line {}: {}", number, error.what()));
        }
    }
    // Without a line after the last row, the check in the loop has no chance to notice a missing
    // one.
    if (rows % kRows != 0) throw std::runtime_error("drawings: the last one is cut short");
    return layouts;
}

}  // namespace levels
