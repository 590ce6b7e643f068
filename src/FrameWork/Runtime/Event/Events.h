#pragma once

#include <memory>
#include <string>
#include <vector>

#include "FrameWork/Runtime/Reward.h"
#include "platform/core/Ref.h"

namespace platform {
class Camera;
}

namespace SmallGame {
struct SkillData;
}

namespace Game {

// Marks a record that may travel over the event bus. The mark is a member and not a base, so that the
// records stay plain aggregates: `ShowTipEvent{"..."}`.
template <class T>
concept IEvent = T::kIsEvent;

// The player's gold or energy changed.
struct PlayerResChangeEvent {
    static constexpr bool kIsEvent = true;
};

// A new day began and the daily counters were reset.
struct DayRefreshEvent {
    static constexpr bool kIsEvent = true;
};

struct SettingChangeEvent {
    static constexpr bool kIsEvent = true;
    static constexpr int kMusic = 1;
    static constexpr int kSound = 2;
    static constexpr int kShake = 3;

    int SettingOption = 0;
    bool IsMute = false;
};

// A rewarded video ended.
struct ShowCSJResultEvent {
    static constexpr bool kIsEvent = true;
    static constexpr int kClosed = 0;

    int result = kClosed;
};

struct ShowRewardEvent {
    static constexpr bool kIsEvent = true;

    // Shared by every listener's copy of the record.
    std::shared_ptr<std::vector<Reward>> RewardList;
};

struct ShowTipEvent {
    static constexpr bool kIsEvent = true;

    std::string Tip;
};

// The finger that aimed a skill was lifted, whether or not the skill was cast.
struct UseSkillDragEvent {
    static constexpr bool kIsEvent = true;

    std::shared_ptr<SmallGame::SkillData> skillData;
};

// The skill bar refreshed its cool-downs.
struct UseSkillRefreshGoldEvent {
    static constexpr bool kIsEvent = true;
};

struct CamreaViewChangeEvent {
    static constexpr bool kIsEvent = true;

    platform::Ref<platform::Camera> Camera;
};

struct ResetGameSceneEvent {
    static constexpr bool kIsEvent = true;
};

struct SmallGameTutorial_StartGameEvent {
    static constexpr bool kIsEvent = true;
};

struct SetSpeedEvent {
    static constexpr bool kIsEvent = true;

    int Speed = 0;
};

struct SmallGameUseDragSkill {
    static constexpr bool kIsEvent = true;
};

}  // namespace Game
