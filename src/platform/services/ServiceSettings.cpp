/*
 * Loads the settings of the services from up to two JSON files into one object. The Describe
 * functions tie JSON names to members, and the reader fills the members through them. Current
 * builds a LoadedSettings in a Runtime slot, and its constructor lays the files over the defaults
 * in order, so the later file wins.
 */
#include "platform/services/ServiceSettings.h"

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Runtime.h"
#include "platform/core/types/JsonReader.h"
#include "platform/core/types/RecordJson.h"
#include "platform/storage/Files.h"

namespace platform {

namespace {

constexpr const char* kFileName = "settings.json";

// Writes into the settings as they stand, so a field that the file leaves out keeps its value.
// Only a JsonError is reworded; other exceptions, such as those from reading the file, pass
// through.
void Overlay(ServiceSettings& settings, const std::filesystem::path& file) {
    try {
        JsonReader(JsonReader::Source::HandWritten)
            .Read(JsonReader::Parse(ReadFile(file)), TypeOf<ServiceSettings>(), &settings);
    } catch (const JsonError& error) {
        // A syntax error ends by quoting the text it stopped at, which may be the token.
        const std::string_view problem = error.what();
        // Cuts the message at the marker: "bad value; last read: 'abc'" becomes "bad value".
        // Without the marker, find gives npos and the whole message stays.
        throw std::runtime_error(
            fmt::format("{}: {}", file.string(), problem.substr(0, problem.find("; last read"))));
    }
}

// A type apart from its base, so that a plain ServiceSettings can be made without touching any
// file.
struct LoadedSettings : ServiceSettings {
    LoadedSettings() {
        Overlay(*this, Runtime::ResourceFolder() / kFileName);
        const std::filesystem::path own = Runtime::DataFolder() / kFileName;
        // The data folder's file is optional, whereas the one in the resources is read without
        // asking whether it exists.
        if (std::filesystem::exists(own)) Overlay(*this, own);
    }
};

}  // namespace

// A member must be listed here to be read from the files; the text is its name in the JSON.
void UserSegment::Describe(TypeBuilder<UserSegment>& type) {
    type.Field("Age", &UserSegment::Age)
        .Field("Gender", &UserSegment::Gender)
        .Field("Channel", &UserSegment::Channel)
        .Field("SubChannel", &UserSegment::SubChannel)
        .Field("UserId", &UserSegment::UserId)
        .Field("UserValueGroup", &UserSegment::UserValueGroup)
        .Field("CustomInfo", &UserSegment::CustomInfo);
}

void VideoSettings::Describe(TypeBuilder<VideoSettings>& type) {
    type.Field("AppId", &VideoSettings::AppId)
        .Field("SlotId", &VideoSettings::SlotId)
        .Field("MediationConfig", &VideoSettings::MediationConfig)
        .Field("Segment", &VideoSettings::Segment)
        .Field("ScenarioId", &VideoSettings::ScenarioId)
        .Field("SlotExtras", &VideoSettings::SlotExtras);
}

void AccountSettings::Describe(TypeBuilder<AccountSettings>& type) {
    type.Field("ClientId", &AccountSettings::ClientId).Field("ClientToken", &AccountSettings::ClientToken);
}

void LocalProviderSettings::Describe(TypeBuilder<LocalProviderSettings>& type) {
    type.Field("Login", &LocalProviderSettings::Login)
        .Field("ComplianceCode", &LocalProviderSettings::ComplianceCode)
        .Field("VideoStartFails", &LocalProviderSettings::VideoStartFails)
        .Field("VideoLoadError", &LocalProviderSettings::VideoLoadError);
}

// The groups nest, so {"Local": {"VideoLoadError": 5}} in the second file changes that one code
// and keeps the rest of "Local".
void ServiceSettings::Describe(TypeBuilder<ServiceSettings>& type) {
    type.Field("Video", &ServiceSettings::Video)
        .Field("Account", &ServiceSettings::Account)
        .Field("Local", &ServiceSettings::Local);
}

const ServiceSettings& ServiceSettings::Current() {
    // Later calls return the same object, so an edit to the files does not show in a running game.
    return Runtime::Slot<LoadedSettings>();
}

}  // namespace platform
