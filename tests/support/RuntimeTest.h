#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "support/TemporaryFolder.h"

namespace support {

// A runtime with the platform registered, a manual clock, a seeded generator and a temporary data folder.
// The log is captured, and an error in it that the test does not take with `TakeErrors` fails the test.
//
// A resource is looked for among those the test wrote with `WriteResource`, then in the fixture folders
// it named with `UseResourcesFrom`, then among the shipped ones.
class RuntimeTest : public testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;
    // Monday, 4 March 2024, 12:00 UTC.
    static constexpr std::int64_t kStartTime = 1709553600;

    RuntimeTest();
    ~RuntimeTest() override;

    // Ends the runtime as a crash would, without pause or quit calls, and makes a new one on the same data
    // folder at the same clock time. A fixture registers its own layers again afterwards.
    void RestartRuntime();

    static void Step(int frames = 1, double secondsEach = kFrame);
    static void StepSeconds(double seconds, double secondsEach = kFrame);

    const std::filesystem::path& DataFolder() const { return m_dataFolder.Path(); }
    // A file or folder under tests/data.
    static std::filesystem::path TestData(std::string_view relativePath);

    // `fileName` has its extension, as in "Box.object.json".
    void WriteResource(std::string_view fileName, std::string_view bytes);
    void UseResourcesFrom(std::filesystem::path folder);

    // The texts logged since the last take. Errors include logged exceptions.
    std::vector<std::string> TakeErrors();
    std::vector<std::string> TakeWarnings();
    std::vector<std::string> TakeInfos();

private:
    void StartRuntime(std::int64_t unixSeconds);
    void Capture(const platform::LogMessage& message);

    TemporaryFolder m_dataFolder;
    TemporaryFolder m_writtenResources;
    std::vector<std::filesystem::path> m_resourceFolders;
    std::vector<std::string> m_errors;
    std::vector<std::string> m_warnings;
    std::vector<std::string> m_infos;
    std::optional<platform::Runtime> m_runtime;
};

}  // namespace support
