/*
 * Loads the tables from JSON on first use and turns the texts of the global parameter table into
 * typed values. `Table` hands `LoadByteBuf` to the tables as their file reader. `Init` then
 * prepares three of the tables and fills the parameters, building the task stages from two texts
 * that are matched by position. A missing or malformed file and unusable stage rewards raise
 * exceptions.
 */
#include "Scripts/Config/Config.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/text/NumberText.h"
#include "platform/core/types/JsonReader.h"
#include "platform/core/types/RecordJson.h"
#include "platform/scene/resources/TextAsset.h"

using namespace platform;
using Game::Reward;
using Game::TaskRewardStage;

namespace {

constexpr int kStageScoresId = 10;
constexpr int kStageRewardsId = 11;

Json LoadByteBuf(std::string_view file) {
    const std::string path = fmt::format("Config/{}.json", file);
    const auto text = Game::ResLoader::LoadAsset<TextAsset>(path);
    if (!text) throw std::runtime_error(path + " is missing");
    try {
        return JsonReader::Parse(text->Text());
    } catch (const JsonError& error) {
        // `Parse` is given only the text, so the path is added here to tell which file is broken.
        throw JsonError(fmt::format("{}: {}", path, error.what()));
    }
}

const std::string& GlobalText(int id) {
    return Config::Table().TbGlobal().Get(id).Value;
}

// Text that is no integer becomes 0 without an error, whereas a bad stage reward is refused.
int GlobalInt(int id) {
    return NumberText::ParseInt(GlobalText(id)).value_or(0);
}

[[noreturn]] void RejectGlobal(int id, std::string_view problem) {
    throw std::runtime_error(fmt::format("Global parameter {} {}", id, problem));
}

// Pieces that are no integers are passed over.
std::vector<int> GetSplitInts(std::string_view text, std::string_view split) {
    std::vector<int> values;
    for (const std::string_view piece : Split(text, split)) {
        if (const std::optional<int> value = NumberText::ParseInt(piece)) values.push_back(*value);
    }
    return values;
}

// "1_50|2_1" is 50 of item 1, then one of item 2.
std::vector<Reward> GetAwardList(std::string_view text) {
    std::vector<Reward> rewards;
    for (const std::string_view piece : Split(text, "|")) {
        const std::vector<std::string_view> parts = Split(piece, "_");
        const std::optional<int> id = NumberText::ParseInt(parts[0]);
        // Only the first two parts count: "1" and "1_x" are refused, while "1_50_9" reads as 50 of
        // item 1.
        const std::optional<int> count = parts.size() > 1 ? NumberText::ParseInt(parts[1]) : std::nullopt;
        if (!id || !count)
            RejectGlobal(kStageRewardsId, fmt::format("holds \"{}\", which is not item_count", piece));
        rewards.push_back({*id, *count});
    }
    return rewards;
}

std::vector<TaskRewardStage> ReadTaskStages() {
    // Without this check an empty score text would pass for a list without stages.
    for (const int id : {kStageScoresId, kStageRewardsId}) {
        if (GlobalText(id).empty()) RejectGlobal(id, "is empty");
    }
    const std::vector<int> scores = GetSplitInts(GlobalText(kStageScoresId), "_");
    const std::vector<Reward> rewards = GetAwardList(GlobalText(kStageRewardsId));
    // Each score needs a reward, and surplus rewards are dropped. Scores "20_50" with rewards
    // "1_50|2_1|3_5" give two stages: 50 of item 1 at score 20, and one of item 2 at score 50.
    if (rewards.size() < scores.size())
        RejectGlobal(kStageRewardsId, "has fewer rewards than there are scores");

    std::vector<TaskRewardStage> stages;
    for (std::size_t i = 0; i < scores.size(); ++i) stages.push_back({scores[i], rewards[i]});
    return stages;
}

}  // namespace

void Config::Init() {
    Table().TowerGameLevelAsset().Init();
    Table().TowerGameTowerAsset().Init();
    Table().TowerGameMagicLevelAsset().Init();

    Parameters& values = Values();
    // The numbers are ids in the global table; 10 and 11 are read by `ReadTaskStages`.
    values.SkillUnlockLevel = GlobalInt(1);
    values.PlayerInitGold = GlobalInt(2);
    values.MaxEnergy = GlobalInt(4);
    values.EnergyRecoverTime = GlobalInt(5);
    values.EnergyStartLevel = GlobalInt(6);
    values.GoldAdLimitCount = GlobalInt(7);
    values.GoldAdCd = GlobalInt(8);
    values.GoldAdFreeCount = GlobalInt(9);
    values.TaskRewardStageList = ReadTaskStages();
    values.TaskUnlockLevel = GlobalInt(12);
}

cfg::Tables& Config::Table() {
    auto& tables = Runtime::Slot<std::optional<cfg::Tables>>();
    // `emplace` leaves the optional empty when the constructor throws, which is why a failed load
    // can be repeated.
    if (!tables) tables.emplace(LoadByteBuf);
    return *tables;
}

Config::Parameters& Config::Values() {
    return Runtime::Slot<Parameters>();
}
