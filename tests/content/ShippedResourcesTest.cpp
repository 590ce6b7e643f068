/*
 * Checks the shipped resources from both ends: each file in the resource folder must load, and
 * each path that the configuration tables or the game's sources name must lead to an asset. The
 * names in the sources are found by collecting all quoted texts and matching them against the
 * forms that resource names take. Failed expectations do not stop a test, so one run lists every
 * missing path.
 */
#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gmock/gmock.h>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/Config/Config.h"
#include "Scripts/GameTypes.h"
#include "engine/runtime/EngineTypes.h"
#include "platform/audio/AudioClip.h"
#include "platform/render/assets/Sprite.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/storage/Files.h"
#include "support/desktop/RenderTest.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class ShippedResources : public support::RenderTest {
protected:
    // Runs before each test body, so the types of both the game and the engine are known when the
    // first template is read.
    ShippedResources() {
        Game::RegisterGameTypes();
        Kesmer::RegisterEngine();
    }

    template <class T>
    static void ExpectFound(const std::string& path) {
        EXPECT_NE(Game::ResLoader::LoadAsset<T>(path), nullptr) << path;
    }
};

// The texts in double quotes, outside of comments, in all of the game's sources.
std::set<std::string> QuotedInSources() {
    std::set<std::string> texts;
    // The sources are expected in src beside the resource folder; canonical resolves links first,
    // so that the parent is the real one.
    const fs::path sources = fs::canonical(Runtime::ResourceFolder()).parent_path() / "src";
    for (const auto& file : fs::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file()) continue;
        std::istringstream lines(ReadFile(file));
        for (std::string line; std::getline(lines, line);) {
            // Without a comment find gives npos, and substr then keeps the whole line.
            std::istringstream code(line.substr(0, line.find("//")));
            // Reads in pairs: the first getline skips to an opening quote, the second takes the
            // text up to the closing one. Load("Rock", "XIcon") skips Load(, takes Rock, skips the
            // comma and takes XIcon; the rest has no second part, which ends the loop.
            for (std::string text; std::getline(code, text, '"') && std::getline(code, text, '"');) {
                texts.insert(text);
            }
        }
    }
    return texts;
}

// Loading a template or a model also loads all that it names.
TEST_F(ShippedResources, EveryFileLoads) {
    int loaded = 0;
    for (const auto& file : fs::recursive_directory_iterator(Runtime::ResourceFolder())) {
        if (!file.is_regular_file()) continue;
        const std::string name = file.path().lexically_relative(Runtime::ResourceFolder()).string();
        // Resources are named without extension, and the cut is at the first dot of the whole
        // relative path: Boxes/Box.object.json becomes Boxes/Box. A dot in a folder's name would
        // therefore cut too early.
        const std::shared_ptr<Asset> asset = Resources::Load<Asset>(name.substr(0, name.find('.')));
        EXPECT_NE(asset, nullptr) << name;
        // A damaged picture is reported only when it is drawn.
        if (const auto sprite = std::dynamic_pointer_cast<Sprite>(asset)) sprite->TextureAt(0.25f);
        ++loaded;
    }
    // An empty or wrong folder would otherwise pass without a single load.
    EXPECT_GT(loaded, 0);
    // A file can load and still warn, so the warnings gathered over the whole loop must be none.
    EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(ShippedResources, EveryPathInTheTablesIsFound) {
    Config::Init();
    cfg::Tables& tables = Config::Table();
    for (const auto& soldier : tables.TowerGameSoldierAsset().DataList()) {
        ExpectFound<Template>(soldier.TowerModel);
        ExpectFound<Template>(soldier.SoldierModel);
    }
    for (const auto& skill : tables.TowerGameMagicTypeAsset().DataList()) {
        ExpectFound<Sprite>("Replace/Sprite/Skill/" + skill.TowerMagicIcon);
        ExpectFound<AudioClip>("Sound/" + skill.TowerMagicSoundEffect);
    }
    for (const auto& item : tables.TbItem().DataList())
        ExpectFound<Sprite>("Replace/Sprite/Item/" + item.IconRes);
    for (const auto& level : tables.TowerGameLevelAsset().DataList()) {
        for (const tower_game_data& unit : level.datas) {
            // Only a positive number names a prefab, for example 3 for SpeekRoot_3.
            if (unit.info > 0)
                ExpectFound<Template>("SmallGame/Prefab/Speek/SpeekRoot_" + std::to_string(unit.info));
        }
    }
}

TEST_F(ShippedResources, EveryPathInTheCodeIsFound) {
    // How the code names a resource, and the folder that it puts before such a name.
    const std::pair<const char*, const char*> forms[] = {
        {R"((Replace|Services|SmallGame/Prefab|Sound|UIPanel)/[\w/]*\w(\.\w+)?)", ""},
        {R"(Effect(_|Skill)\w+|Soldier(Bu|Qi|Gong|Che)|FingerTrail|Rock|SmallGameMap|Tower(Icon|Skill)|XIcon)",
         "Replace/Prefab/"},
        {R"(Icon_\w+|(Bu|Qi|Gong|Che)Icon)", "Replace/Sprite/"},
        {R"(Button01_\w+)", "Replace/Sprite/Button/"}};
    const std::set<std::string> texts = QuotedInSources();
    for (const auto& [pattern, folder] : forms) {
        const std::regex form(pattern);
        int found = 0;
        for (const std::string& text : texts) {
            // The whole text has to match: Rock is taken and looked up as Replace/Prefab/Rock,
            // while Rocket is passed over.
            if (!std::regex_match(text, form)) continue;
            ExpectFound<Asset>(folder + text);
            ++found;
        }
        // A form that matches nothing no longer fits the sources and would check nothing, so it
        // fails.
        EXPECT_GT(found, 0) << pattern;
    }
}

}  // namespace
