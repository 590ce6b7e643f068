#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/TapManager.h"
#include "platform/render/Screen.h"
#include "platform/scene/Frame.h"
#include "platform/ui/CanvasStack.h"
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
    UseLevels({Odds::Hopeless});
    Launch();
    const auto& enemy = *Battle().GetTowers().back()->info;
    const SceneObject& gate = RequireUi("SplashPanel");
    for (int y = 0; y < Screen::Height(); y += 40) {
        for (int x = 0; x < Screen::Width(); x += 40) {
            ASSERT_TRUE(CanvasStack::Get().HitTest(Vec2(x, y)).at(0)->IsWithin(gate)) << x << ", " << y;
        }
    }
    Tap("F_Ok");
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

    StoreSettings(R"({"Account": {"ClientToken": "hunter2}})");
    Relaunch();
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.json"), Not(HasSubstr("hunter2")))));
    EXPECT_NE(platform::Frame::ExitCode(), 0);
}

}  // namespace
}  // namespace Game
