/*
 * Plain records without checks, nested so that one VideoConfig carries all of the setup and one
 * RewardSlot all of a request; whoever fills them in must see to valid values.
 */
#pragma once

#include <map>
#include <string>

#include "platform/services/ServiceSettings.h"

// The records that a video service is set up with, and asked for a video with.
namespace platform {

struct MediationConfig {
    std::string CustomLocalConfig;
    // The same type as in VideoSettings, so the configured segment can be assigned as it is.
    UserSegment Segment;
};

struct MediationPrivacy {
    bool ProgrammaticRecommend = false;
    bool CanUseOaid = false;
    bool LimitPersonalAds = false;
};

// The permissions start out false and must be granted one by one.
struct PrivacyConfig {
    bool CanUsePhoneState = false;
    bool CanUseLocation = false;
    // Zero is a real coordinate too, so these numbers alone do not tell whether a position was
    // given.
    double Latitude = 0;
    double Longitude = 0;
    std::map<std::string, std::string> UserPrivacy;
    MediationPrivacy Mediation;
};

struct VideoConfig {
    std::string AppId;
    std::string AppName;
    bool UseMediation = false;
    bool Debug = false;
    MediationConfig Mediation;
    PrivacyConfig Privacy;
    int AgeGroup = 0;
    bool Paid = false;
    int TitleBarTheme = 0;
    std::string Keywords;
};

struct MediationSlot {
    std::map<std::string, std::string> Extras;
    std::string ScenarioId;
    bool BidNotify = false;
    bool UseSurfaceView = false;
};

// LocalVideoService uses the SlotId alone.
struct RewardSlot {
    std::string SlotId;
    std::string UserId;
    int Orientation = 0;
    std::string RewardName;
    int RewardAmount = 0;
    std::string MediaExtra;
    MediationSlot Mediation;
};

}  // namespace platform
