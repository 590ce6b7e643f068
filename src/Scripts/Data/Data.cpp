/*
 * Keeps the player's record and three settings in one `PlayerState` held by the runtime. `Init`
 * loads the settings and then the record, and starts a new day if the last save was on another
 * one. `SaveData` writes the record back, while a setting is stored as soon as it changes.
 */
#include "Scripts/Data/Data.h"

#include <stdexcept>
#include <utility>

#include "FrameWork/Runtime/Event/EventManger.h"
#include "Scripts/Data/RecordLoading.h"
#include "Scripts/Data/SaveHelper.h"
#include "Scripts/TimeUtil.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/core/types/RecordJson.h"

namespace Game {
namespace {

// A setting, with where it is stored and how it is announced.
struct Setting {
    const char* Key;
    int Option;
    bool IsMute = false;

    // Goes through `Set` from the initial false, so a stored 1 is written again and announced,
    // while a stored 0 or a missing key does nothing.
    void Load() { Set(SaveHelper::GetInt(Key, 0) == 1); }

    void Set(bool isMute) {
        // `std::exchange` stores the new value and returns the old one, so setting the same value
        // twice neither saves nor announces it again.
        if (std::exchange(IsMute, isMute) == isMute) return;
        SaveHelper::SetInt(Key, isMute ? 1 : 0);
        EventManger::Instance().Excute(SettingChangeEvent{Option, isMute});
    }
};

struct PlayerState {
    Setting _BSoundMute{Data::SoundSetKey, SettingChangeEvent::kSound};
    Setting _BMusicMute{Data::MusicSetKey, SettingChangeEvent::kMusic};
    Setting _BShake{Data::ShakeSetKey, SettingChangeEvent::kShake};
    std::optional<UserData> Record;
    bool DayFirstLogin = false;
};

PlayerState& Player() {
    return platform::Runtime::Slot<PlayerState>();
}

}  // namespace

void Data::Init() {
    Player()._BSoundMute.Load();
    Player()._BMusicMute.Load();
    Player()._BShake.Load();
    InitData();
}

void Data::InitData() {
    // When nothing is stored, a record already in memory is kept; a new one is made only if there
    // is none.
    if (auto stored = LoadRecord(UserDataKey)) Player().Record = std::move(stored);
    if (!Player().Record) Player().Record = GetNewUserData();

    TimeUtil::SetServerTime(platform::WallClock::UnixSeconds());
    // `SaveData` moves `LastSaveTime` on, so until a save takes place another `InitData` still
    // sees the old day and resets the counters again.
    if (!TimeUtil::SameDay(UserData().LastSaveTime, TimeUtil::GetStoredTimeStamp())) {
        Player().DayFirstLogin = true;
        ResetUserData();
    }
    InitTask();
}

void Data::SaveData() {
    UserData().LastSaveTime = TimeUtil::GetStoredTimeStamp();
    // Comes before the record is turned into JSON, so that what it changes there is part of this
    // save.
    UpdateTaskData();
    SaveHelper::SetString(UserDataKey, platform::ToJson(UserData()));
}

void Data::ReflashDay() {
    Player().DayFirstLogin = true;
    ResetUserData();
    TaskDayRefresh();
    // Saving last stores the cleared counters together with the new time stamp, so a later
    // `InitData` on the same day does not clear them again.
    SaveData();
}

// `SaveData`, `ReflashDay` and `ResetUserData` all reach the record through here, so they too
// throw before it has been loaded.
Game::UserData& Data::UserData() {
    std::optional<Game::UserData>& record = Player().Record;
    if (!record) throw std::logic_error("The player's record is used before Data::Init");
    return *record;
}

void Data::ResetUserData() {
    UserData().TodayOnlineTime = 0;
    UserData().TodayAdCount = 0;
    UserData().TodayGoldAdCount = 0;
}

bool Data::DayFirstLogin() {
    return Player().DayFirstLogin;
}

bool Data::BSoundMute() {
    return Player()._BSoundMute.IsMute;
}

bool Data::BMusicMute() {
    return Player()._BMusicMute.IsMute;
}

bool Data::BShake() {
    return Player()._BShake.IsMute;
}

void Data::SetBSoundMute(bool isMute) {
    Player()._BSoundMute.Set(isMute);
}

void Data::SetBMusicMute(bool isMute) {
    Player()._BMusicMute.Set(isMute);
}

void Data::SetBShake(bool isMute) {
    Player()._BShake.Set(isMute);
}

}  // namespace Game
