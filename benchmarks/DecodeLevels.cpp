/*
 * Times StringSerialize::Deserialize over generated layouts. One iteration decodes all 301 texts,
 * so the reported time can be held directly against the budget. The texts come from Serialize
 * before the loop, so encoding is not timed.
 */
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "Scripts/SmallGame/Fix/tower_game_data.h"
#include "engine/serialize/StringSerialize.h"
#include "platform/core/Runtime.h"

namespace {

using Kesmer::StringSerialize;
using Layout = platform::Array<tower_game_data>;

std::string LayoutText(int level) {
    constexpr int kUnits = 25;
    Layout layout;
    for (int i = 0; i < kUnits; ++i) {
        // The level shifts some of the fields, so the texts differ. Level 300 with i = 24 gives
        // .level 1 + 324 % 60 = 25 and .cell {6, 9, 0}.
        layout.push_back({.ID = i + 1,
                          .unitID = 1 + i % 4,
                          .campID = i % 6,
                          .level = 1 + (level + i) % 60,
                          .cell = {i % 9, (level + i) % 15, 0},
                          .rotation = {0, 15 * i, 0},
                          .localPos = {0.37f * i, 0, -0.25f}});
    }
    return StringSerialize::Serialize(layout);
}

// Start-up decodes the layouts of all levels. The budget is 50 ms.
void DecodeLevels(benchmark::State& state) {
    constexpr int kLevels = 301;
    const platform::Runtime runtime;
    std::vector<std::string> texts;
    for (int level = 0; level < kLevels; ++level) texts.push_back(LayoutText(level));

    for ([[maybe_unused]] const auto iteration : state) {
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(StringSerialize::Deserialize<Layout>(text));
    }
}
BENCHMARK(DecodeLevels)->Unit(benchmark::kMillisecond);

}  // namespace
