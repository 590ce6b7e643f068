/*
 * Follows reward videos from the request to the callback, with a local player in the place of a
 * video service. Tests ask through ShowAd, let time pass or close the video, and compare the list
 * of rewarded askers with the infos and errors that were logged. Settings that make the player
 * fail are stored before EnterMenu, because the first video is loaded during the start.
 */
#include <gmock/gmock.h>

#include "FrameWork/Runtime/PlatformHelper.h"
#include "FrameWork/Runtime/UI/UIManager.h"
#include "Scripts/Ads/AdManager.h"
#include "Scripts/Ads/CSJManager.h"
#include "Scripts/Client.h"
#include "Scripts/Data/Data.h"
#include "platform/services/LocalVideo.h"
#include "support/game/GameTest.h"

namespace Game {
namespace {

using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class Videos : public GameTest {
protected:
    // A callback that reports an unwatched video adds "nobody", so an empty list means that no
    // callback ran at all.
    void ShowAd(const std::string& asker) {
        AdManager::ShowAd(
            [this, asker](bool isWatched) { m_rewarded.push_back(isWatched ? asker : "nobody"); });
    }

    std::vector<std::string> m_rewarded;
};

TEST_F(Videos, TakeThreeRealSecondsAndAllInputThenRewardTheLatestAskerOnClosing) {
    EnterMenu();
    // If the video followed the game speed, its three seconds would be over after one. The close
    // button must still be missing at 2.9 seconds.
    Client::Instance()->ChangeSpeed(3);
    TakeInfos();
    ShowAd("first");
    // The second request replaces the first, whose callback is dropped without being told
    // anything.
    ShowAd("second");
    StepSeconds(2.9);
    EXPECT_FALSE(IsReachable("F_StartBtn"));
    EXPECT_FALSE(IsShown("VideoCloseBtn"));
    StepSeconds(0.3);
    EXPECT_THAT(m_rewarded, IsEmpty());

    Press("VideoCloseBtn");
    EXPECT_THAT(m_rewarded, ElementsAre("second"));
    EXPECT_TRUE(IsReachable("F_StartBtn"));
    EXPECT_TRUE(Client::Instance()->IsOver) << "the level behind the menu stays still";

    std::vector<std::string> told = TakeInfos();
    // Only lines that end with the thread mark are compared. The last two belong to the next
    // video, which is loaded once this one has closed.
    std::erase_if(told, [](const std::string& line) { return !line.ends_with("thread: true)"); });
    EXPECT_THAT(told, ElementsAre(StartsWith("Video shown"), StartsWith("Video completed"),
                                  StartsWith("Video reward"), StartsWith("Video closed"),
                                  StartsWith("Video loaded"), StartsWith("Video cached")));
}

TEST_F(Videos, AFailedLoadIsNotRetriedAndThePlayerIsTold) {
    StoreSettings(R"({"Local": {"VideoLoadError": 20001}})");
    EnterMenu();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("20001")));

    // The second error is about showing and not about loading: a retry would have logged 20001
    // again.
    ShowAd("asker");
    EXPECT_EQ(TextOf("F_TipTxt"), "广告未加载");
    StepSeconds(5);
    EXPECT_THAT(m_rewarded, IsEmpty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must be loaded")));
}

TEST_F(Videos, NothingIsLoadedAfterAFailedStart) {
    StoreSettings(R"({"Local": {"VideoStartFails": true}})");
    EnterMenu();
    ShowAd("asker");
    EXPECT_FALSE(IsShown("LocalVideo"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("must be loaded")));
}

TEST_F(Videos, ThePanelThatAskedMayBeGoneByTheEnd) {
    EnterMenu();
    Press("F_Gold");
    Press("F_VideoBtn");
    // The panel that waits for the reward is closed before the video is over, so its callback must
    // cope with that, and the gold stays at 0.
    UIManager::Instance().CloseAll();
    WatchVideo();
    EXPECT_EQ(Data::UserData().Gold, 0);

    ShowAd("next");
    StepSeconds(1);
    Relaunch();
    EXPECT_THAT(m_rewarded, IsEmpty()) << "quitting in the middle of a video grants nothing";
}

// A video that hands the test what a real service would use to offer and play a second one.
struct RepeatableVideo : platform::LocalVideo {
    RepeatableVideo() : LocalVideo("slot") {}
    void SetPlayAgainListener(std::shared_ptr<platform::VideoInteractionListener> listener) override {
        Listener = std::move(listener);
    }
    void SetPlayAgainController(std::shared_ptr<platform::PlayAgainController> controller) override {
        Controller = std::move(controller);
    }

    // Both are null until the game hands them over, so the test uses them only after ShowAd and a
    // second of play.
    std::shared_ptr<platform::VideoInteractionListener> Listener;
    std::shared_ptr<platform::PlayAgainController> Controller;
};

TEST_F(Videos, WatchingAgainIsAllowedButGrantsNothingMore) {
    EnterMenu();
    const auto video = std::make_shared<RepeatableVideo>();
    CSJManager::Instance().rewardAd = video;
    ShowAd("asker");
    StepSeconds(1);

    platform::PlayAgainOffer offer;
    // The answer has to arrive before this call returns, since the offer is read right after it.
    video->Controller->GetPlayAgainCondition(2,
                                             [&](const platform::PlayAgainOffer& answer) { offer = answer; });
    EXPECT_TRUE(offer.IsAllowed);
    EXPECT_EQ(offer.RewardCount + offer.RewardName, "2个金币");

    // The reward and the closing of a second play are reported by hand, and then the first video
    // is watched to its end. Only one reward may come of it all.
    video->Listener->OnRewardArrived(true, 0, "");
    video->Listener->OnClosed();
    WatchVideo();
    EXPECT_THAT(m_rewarded, ElementsAre("asker"));
}

TEST_F(Videos, OtherPlatformsAnswerAtOnceOrNever) {
    PlatformHelper::SetPlatformType(PlatformType::WX_PC);
    // No frame is stepped in this test: on WX_PC the callback does not run, and on WebGL_Phone it
    // runs within ShowAd itself.
    ShowAd("mini-game");
    PlatformHelper::SetPlatformType(PlatformType::WebGL_Phone);
    ShowAd("web");
    EXPECT_THAT(m_rewarded, ElementsAre("web"));
}

}  // namespace
}  // namespace Game
