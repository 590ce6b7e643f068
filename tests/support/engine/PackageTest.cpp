/*
 * Runs the engine in packed mode against a streaming folder and a local server, and waits for its
 * work by stepping frames. UsePackages sets the hosting fields and installs them again; as
 * StartEngine resets those fields, Relaunch must call it afterwards. Finish starts a routine and
 * steps until it has ended, while Start leaves the stepping to the test.
 */
#include "support/engine/PackageTest.h"

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/resources/bundles/BundleManager.h"
#include "platform/scene/resources/TextAsset.h"
#include "platform/storage/Files.h"

namespace support {

using namespace platform;
namespace fs = std::filesystem;

void PackageTest::Relaunch() {
    RestartRuntime();
    StartEngine();
    UsePackages();
}

void PackageTest::StepUntil(const std::function<bool()>& isReached) {
    constexpr double kLongFrame = 0.05;
    // The limit is measured on a real clock, not in stepped frame time, since threads outside the
    // frame loop do part of the awaited work.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    // Asked before the first step, so a condition that already holds costs no frame.
    while (!isReached()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("The wait never ended");
        Step(1, kLongFrame);
        std::this_thread::yield();
    }
}

RoutineHandle PackageTest::Start(Routine routine) {
    return Routines::Start(Routines::ProgramOwner(), std::move(routine));
}

void PackageTest::Finish(Routine routine) {
    const RoutineHandle run = Start(std::move(routine));
    StepUntil([&] { return !run.IsRunning(); });
}

std::string PackageTest::Installed(const std::string& fileName) const {
    const std::filesystem::path file = DataFolder() / fileName;
    return std::filesystem::exists(file) ? ReadFile(file) : "";
}

FileSet PackageTest::AllInstalled() const {
    FileSet files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(DataFolder())) {
        if (!entry.is_regular_file()) continue;
        try {
            files.emplace(entry.path().lexically_relative(DataFolder()), ReadFile(entry));
        } catch (const std::system_error&) {
            // The unzip worker may have renamed it since it was listed.
            if (fs::exists(entry)) throw;
        }
    }
    return files;
}

FileSet PackageTest::InstalledVersion() const {
    FileSet files = AllInstalled();
    // Keys are paths relative to the writable folder, so the prefix matches from its top.
    std::erase_if(files, [](const auto& file) { return file.first.starts_with("Zefra/Stage/"); });
    return files;
}

std::string PackageTest::TextInBundles(const std::string& pathName) {
    const auto text = Kesmer::BundleManager::instance().GetAssetObject<TextAsset>(pathName);
    return text ? text->Text() : "<none>";
}

void PackageTest::UsePackages() {
    Hosting.IsNoPack = false;
    Hosting.ServerAddress = Server.Address();
    Hosting.StreamingFolder = StreamingFolder();
    Hosting.ArchivePassword = Package::kPassword;
    // Comes last, because the install is what hands the changed fields to the engine.
    Reinstall();
}

}  // namespace support
