/*
 * Tests what stands between the start of the game and its menu: the login, the compliance check
 * that follows it, and the splash that must hold back both taps and the first battle. Settings
 * written to the data folder make the local services refuse, cancel or fail, and the tests read
 * the outcome from the logs and the interface. The last test wraps the local video and account
 * services to see which options the game passes to them.
 */
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/TapManager.h"
#include "platform/scene/Frame.h"
#include "platform/services/LocalAccountService.h"
#include "platform/services/LocalVideoService.h"
#include "platform/ui/UiRect.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace platform;
using namespace support;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

using LoginGate = GameTest;

// One compliance code and what follows it: LogsOut when the next login is a new one and logs its
// success again, IsUnlisted when the code ends in the general log line.
struct Refusal {
    int Code;
    bool LogsOut;
    bool IsUnlisted;
};

class RefusedLogin : public GameTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedLogin, KeepsThePlayerOutAndLetsThemTryAgain) {
    StoreSettings(fmt::format(R"({{"Local": {{"ComplianceCode": {}}}}})", GetParam().Code));
    Launch();
    LogIn();
    EXPECT_FALSE(TapManager::Instance().hasCheckedCompliance());
    // Taking the infos also removes the success line of the first login, so the check below counts
    // the second one alone.
    EXPECT_THAT(TakeInfos(), Contains("其他可选回调").Times(GetParam().IsUnlisted ? 1 : 0));

    LogIn();
    EXPECT_THAT(TakeInfos(), Contains(StartsWith("登录成功")).Times(GetParam().LogsOut ? 1 : 0));
    EXPECT_TRUE(IsShown("SplashPanel"));
}

INSTANTIATE_TEST_SUITE_P(Codes, RefusedLogin,
                         testing::Values(Refusal{1000, true, false}, Refusal{1001, true, false},
                                         Refusal{9002, true, false}, Refusal{1100, false, false},
                                         Refusal{1200, false, false}, Refusal{1030, false, true},
                                         Refusal{1050, false, true}));

TEST_F(LoginGate, ARememberedAccountIsCheckedAgainAtEveryStart) {
    EnterMenu();
    EXPECT_TRUE(TapManager::Instance().hasCheckedCompliance());
    Relaunch();
    EXPECT_FALSE(IsShown("SplashPanel"));

    // The account is still remembered, but its check is made anew at the start, and code 1050
    // keeps the menu shut.
    StoreSettings(R"({"Local": {"ComplianceCode": 1050}})");
    Relaunch();
    EXPECT_FALSE(IsReachable("F_StartBtn"));
}

TEST_F(LoginGate, ACancelledOrFailedLoginIsOnlyLogged) {
    StoreSettings(R"({"Local": {"Login": "Cancel"}})");
    Launch();
    LogIn();
    EXPECT_THAT(TakeInfos(), Contains("用户取消登录"));

    StoreSettings(R"({"Local": {"Login": "Fail"}})");
    Relaunch();
    LogIn();
    EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("登录失败，出现异常：")));
    EXPECT_TRUE(IsReachable("F_TapLoginBtn"));
}

TEST_F(LoginGate, NothingBehindItIsReachedAndTheFirstBattleWaitsForTheTip) {
    // A hopeless level is lost within 30 s once it runs, so the same wait without a change shows
    // that the battle stood still.
    UseLevels({Odds::Hopeless});
    Launch();
    const auto& enemy = *Battle().GetTowers().back()->info;
    ASSERT_EQ(FindPressPassingBy(RequireUi("SplashPanel")), "");
    // Where the tip's button lies under the splash, above the splash's own button.
    const Rect ok = RequireUi("F_Ok").GetComponent<UiRect>()->ScreenRect();
    const Rect login = RequireUi("F_TapLoginBtn").GetComponent<UiRect>()->ScreenRect();
    // The free strip of the tip's button starts at the higher of its own lower edge and the upper
    // edge of the login button. With ok from 100 to 180 and login up to 140, it runs from 140 to
    // 180 and the tap goes to 160. A tap that passed the splash would close the tip and start the
    // battle.
    const float clearFrom = std::max(ok.y, login.y + login.height);
    ASSERT_LT(clearFrom, ok.y + ok.height);
    TapAt({ok.x + ok.width / 2, (clearFrom + ok.y + ok.height) / 2});
    StepSeconds(30);
    LogIn();
    StepSeconds(30);
    EXPECT_EQ(enemy.level, 50);
    EXPECT_EQ(Battle().OtherSoldierCount, 0);

    Press("F_Ok");
    StepSeconds(30);
    EXPECT_TRUE(IsShown("F_Faild")) << "the same time decides a battle that runs";
}

TEST_F(LoginGate, TheTokenIsNeverLoggedNotEvenFromAMalformedFile) {
    StoreSettings(R"({"Account": {"ClientToken": "hunter2"}})");
    EnterMenu();
    EXPECT_THAT(TakeInfos(), Each(Not(HasSubstr("hunter2"))));

    // The closing quote is missing, so the file does not parse. The error has to name the file
    // without quoting its text, and the game ends with a failing exit code.
    StoreSettings(R"({"Account": {"ClientToken": "hunter2}})");
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2")))));
    EXPECT_NE(platform::Frame::ExitCode(), 0);
}

// The local providers, keeping what the game set them up with.
struct SetUpVideos : platform::LocalVideoService {
    void Init(const platform::VideoConfig& config) override {
        Config = config;
        LocalVideoService::Init(config);
    }
    void LoadRewardVideo(const platform::RewardSlot& slot,
                         std::shared_ptr<platform::VideoLoadListener> listener) override {
        Slot = slot;
        LocalVideoService::LoadRewardVideo(slot, std::move(listener));
    }

    platform::VideoConfig Config;
    platform::RewardSlot Slot;
};

struct SetUpAccounts : platform::LocalAccountService {
    void Init(const platform::AccountOptions& options,
              const platform::ComplianceOptions& compliance) override {
        Options = options;
        LocalAccountService::Init(options, compliance);
    }

    platform::AccountOptions Options;
};

using OutsideServices = GameTest;

TEST_F(OutsideServices, AreSetUpFromTheDataFolderOverTheShippedDefaults) {
    const auto launch = [this](std::string_view settings) {
        RestartRuntime();
        if (!settings.empty()) StoreSettings(settings);
        auto videos = std::make_unique<SetUpVideos>();
        auto accounts = std::make_unique<SetUpAccounts>();
        // The references are taken before the pointers are moved; the objects stay where they are
        // and belong to the installed services. Installing comes before Launch, since the start is
        // what sets them up.
        const std::pair<SetUpVideos&, SetUpAccounts&> told(*videos, *accounts);
        platform::VideoService::Install(std::move(videos));
        platform::AccountService::Install(std::move(accounts));
        Launch();
        return told;
    };
    {
        const auto [videos, accounts] = launch("");
        EXPECT_EQ(videos.Config.AppId + videos.Slot.SlotId, "") << "the shipped file holds no id";
        EXPECT_EQ(accounts.Options.ClientId + accounts.Options.ClientToken, "");
        EXPECT_EQ(videos.Config.Mediation.Segment.Age, 18);
    }
    const auto [videos, accounts] = launch(R"({
        "Video": {"AppId": "5001", "SlotId": "103", "MediationConfig": "{\"cypher\": 2}",
                  "Segment": {"UserId": "player-7"}, "SlotExtras": {"key": "value"}},
        "Account": {"ClientId": "client", "ClientToken": "token"}})");
    EXPECT_EQ(videos.Config.AppId, "5001");
    EXPECT_EQ(videos.Config.Mediation.CustomLocalConfig, R"({"cypher": 2})");
    EXPECT_EQ(videos.Config.Mediation.Segment.UserId, "player-7");
    // Segment was given a UserId alone: settings are merged field by field, not object by object.
    EXPECT_EQ(videos.Config.Mediation.Segment.Channel, "sample-channel")
        << "a field not given keeps its default";
    EXPECT_EQ(videos.Slot.SlotId, "103");
    EXPECT_THAT(videos.Slot.Mediation.Extras, ElementsAre(testing::Pair("key", "value")));
    EXPECT_EQ(videos.Slot.Mediation.ScenarioId, "reward");
    EXPECT_EQ(accounts.Options.ClientId, "client");
    EXPECT_EQ(accounts.Options.ClientToken, "token");
}

}  // namespace
}  // namespace Game
