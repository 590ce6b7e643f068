#pragma once

#include <map>
#include <string>

#include "platform/core/types/TypeOf.h"

namespace platform {

// How the video service is told to picture the user.
struct UserSegment {
    static void Describe(TypeBuilder<UserSegment>& type);

    int Age = 0;
    std::string Gender;
    std::string Channel;
    std::string SubChannel;
    std::string UserId;
    std::string UserValueGroup;
    std::map<std::string, std::string> CustomInfo;
};

struct VideoSettings {
    static void Describe(TypeBuilder<VideoSettings>& type);

    std::string AppId;
    std::string SlotId;
    // Handed to the service unread.
    std::string MediationConfig;
    UserSegment Segment;
    std::string ScenarioId;
    std::map<std::string, std::string> SlotExtras;
};

struct AccountSettings {
    static void Describe(TypeBuilder<AccountSettings>& type);

    std::string ClientId;
    // A secret: never log it.
    std::string ClientToken;
};

enum class LoginOutcome { Succeed, Cancel, Fail };

// How the local providers answer, so that every failure of a real service can be tried out.
struct LocalProviderSettings {
    static void Describe(TypeBuilder<LocalProviderSettings>& type);

    LoginOutcome Login = LoginOutcome::Succeed;
    int ComplianceCode = 0;
    bool VideoStartFails = false;
    // The code with which every load fails; 0 lets them succeed.
    int VideoLoadError = 0;
};

// What the outside services are set up with: "settings.json" of the resources, overlaid field by field
// with "settings.json" of the data folder, which is the place for real ids and secrets.
struct ServiceSettings {
    static void Describe(TypeBuilder<ServiceSettings>& type);

    // Read on first use. Throws `std::runtime_error`, naming file and field, for a malformed file.
    static const ServiceSettings& Current();

    VideoSettings Video;
    AccountSettings Account;
    LocalProviderSettings Local;
};

}  // namespace platform
