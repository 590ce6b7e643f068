// Makes the level table from the drawings and the seeds in tools/levels. With --tune it first replaces the
// seeds whose levels no longer play as they should, which takes minutes. See docs/content.md.

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "levels/Stage.h"
#include "levels/design/Drawings.h"
#include "levels/design/Generator.h"
#include "levels/design/Tuner.h"
#include "platform/storage/Files.h"

namespace {

using namespace levels;

// Each line holds a level and its seed.
Seeds ReadSeeds(const std::filesystem::path& file) {
    // When a level occurs twice, the later seed wins.
    std::istringstream lines(platform::ReadFile(file));
    Seeds seeds;
    for (int level = 0, seed = 0; lines >> level >> seed;) seeds[level] = seed;
    // The loop ends at the first failed read. Running out of text sets eof, while a word such as
    // the x in "7 x" stops it early and is reported.
    if (!lines.eof()) throw std::runtime_error(file.string() + ": expected a level and a seed on each line");
    return seeds;
}

// Writes the form that ReadSeeds takes, one pair to a line.
void WriteSeeds(const std::filesystem::path& file, const Seeds& seeds) {
    std::string text;
    for (const auto& [level, seed] : seeds) text += fmt::format("{} {}\n", level, seed);
    platform::ReplaceFile(file, text);
}

int Run(const std::vector<std::string>& arguments) {
    const bool tunes = !arguments.empty() && arguments.front() == "--tune";
    if (arguments.size() != (tunes ? 3 : 2)) {
        throw std::runtime_error("Usage: make_levels [--tune] SOURCE_FOLDER TABLE_FILE");
    }
    // Counted from the end, the folder has the same place with and without --tune: index 1 of
    // three arguments, or 0 of two.
    const std::filesystem::path sources = arguments[arguments.size() - 2];

    std::vector<Layout> layouts = ReadDrawings(platform::ReadFile(sources / "opening.txt"));
    // The generated layouts are appended to these, so one drawing too many or too few would shift
    // each level after them.
    if (layouts.size() != kFirstGenerated) {
        throw std::runtime_error(fmt::format("opening.txt must hold {} levels", kFirstGenerated));
    }
    const std::vector<Brief> briefs = PlanCampaign();
    Seeds seeds = ReadSeeds(sources / "seeds.txt");
    if (tunes) {
        Stage stage;
        seeds = Tune(stage, layouts, briefs, seeds);
        // Saved before the table is made, so minutes of tuning are not lost if a later step
        // throws.
        WriteSeeds(sources / "seeds.txt", seeds);
    }
    for (const Brief& brief : briefs) {
        // Without this check the subscript below would quietly insert seed 0 for a missing level.
        if (!seeds.contains(brief.Level))
            throw std::runtime_error(fmt::format("level {} has no seed", brief.Level));
        layouts.push_back(Generate(brief, seeds[brief.Level]));
    }
    platform::ReplaceFile(std::filesystem::absolute(arguments.back()), WriteLevelTable(layouts));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return RunTool(argc, argv, Run);
}
