/*
 * Builds the runtime around a test and takes it down again. StartRuntime serves both the
 * constructor and a restart, and sets the shared log feed, clock, generator and resource library
 * anew each time. Log texts gather in three lists by level, which the Take methods empty, and
 * errors still listed at destruction become test failures.
 */
#include "support/RuntimeTest.h"

#include <cmath>
#include <utility>

#include "platform/Platform.h"
#include "platform/core/Random.h"
#include "platform/core/WallClock.h"
#include "platform/scene/Frame.h"
#include "platform/scene/resources/Resources.h"

namespace support {

using namespace platform;

RuntimeTest::RuntimeTest()
    : m_resourceFolders{m_writtenResources.Path(), Runtime::ExecutableFolder() / "resources"} {
    StartRuntime(kStartTime);
}

RuntimeTest::~RuntimeTest() {
    // Ended before the loop, so that an error captured while it shuts down is reported too.
    m_runtime.reset();
    for (const std::string& error : m_errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
}

void RuntimeTest::RestartRuntime() {
    // Read before the old runtime goes, because StartRuntime sets the manual clock to whatever it
    // is given.
    const std::int64_t now = WallClock::UnixSeconds();
    m_runtime.reset();
    StartRuntime(now);
}

void RuntimeTest::StartRuntime(std::int64_t unixSeconds) {
    m_runtime.emplace(RuntimeOptions{.DataFolder = DataFolder()});
    Log::DisableEcho();
    Log::Feed().Add({this, &RuntimeTest::Capture});
    WallClock::SetManual(unixSeconds);
    // The seed is the same at every start, so a restarted runtime begins the same sequence again.
    Random::Shared() = Random(1);
    // The folder list is read at each call, so a folder added later takes part without a new
    // library. The first folder that has the file wins.
    Resources::Library() = ResourceLibrary([this](const std::string& fileName) -> std::optional<std::string> {
        for (const std::filesystem::path& folder : m_resourceFolders) {
            if (auto bytes = FolderSource(folder)(fileName)) return bytes;
        }
        return std::nullopt;
    });
    RegisterPlatform();
}

void RuntimeTest::Capture(const LogMessage& message) {
    if (message.Level == LogLevel::Info) return m_infos.push_back(message.Text);
    (message.Level == LogLevel::Warning ? m_warnings : m_errors).push_back(message.Text);
}

void RuntimeTest::Step(int frames, double secondsEach) {
    for (int i = 0; i < frames; ++i) Frame::Step(secondsEach);
}

void RuntimeTest::StepSeconds(double seconds, double secondsEach) {
    // Rounds to whole frames: 0.11 seconds at 1/60 each is 6.6, so 7 frames. A plain cast would
    // lose a frame whenever the quotient fell just short of a whole number.
    Step(static_cast<int>(std::lround(seconds / secondsEach)), secondsEach);
}

std::filesystem::path RuntimeTest::TestData(std::string_view relativePath) {
    return Runtime::ExecutableFolder() / "testdata" / relativePath;
}

void RuntimeTest::WriteResource(std::string_view fileName, std::string_view bytes) {
    WriteFile(m_writtenResources.Path() / fileName, bytes);
}

void RuntimeTest::UseResourcesFrom(std::filesystem::path folder) {
    // Position 1 is right behind the written resources, so the folder named last is searched
    // before those named earlier.
    m_resourceFolders.insert(m_resourceFolders.begin() + 1, std::move(folder));
}

std::vector<std::string> RuntimeTest::TakeErrors() {
    return std::exchange(m_errors, {});
}

std::vector<std::string> RuntimeTest::TakeWarnings() {
    return std::exchange(m_warnings, {});
}

std::vector<std::string> RuntimeTest::TakeInfos() {
    return std::exchange(m_infos, {});
}

}  // namespace support
