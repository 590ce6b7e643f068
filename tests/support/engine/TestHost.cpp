/*
 * Answers the engine's calls from public fields, notes some of them in Calls, and unzips archives
 * on worker threads. A worker goes through Unzip, which checks the names and then has Extract
 * write the files one by one. The caller follows it through two shared objects: the tracker tells
 * progress and the end, the result carries the error text.
 */
#include "support/engine/TestHost.h"

#include <mutex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/download/StagingStream.h"
#include "engine/runtime/timers/TimerController.h"
#include "platform/core/ScopeExit.h"
#include "platform/storage/Files.h"
#include "platform/storage/ZipArchive.h"

namespace support {

using namespace Kesmer;
using namespace platform;
namespace fs = std::filesystem;

namespace {

// Through a draft, because a file that a crash left half written would later be passed over as present.
void Extract(const ZipArchive& archive, const std::string& entry, const fs::path& target) {
    fs::create_directories(target.parent_path());
    StagingStream draft(target.string() + ".temp", false);
    // Runs on every way out of the function, so an exception while streaming also discards the
    // draft.
    const ScopeExit leaveNothing([&] { draft.Discard(); });
    archive.Stream(entry, [&](std::string_view block) { draft.Write(block); });
    draft.MoveTo(target);
}

void Unzip(const ZipArchive& archive, const fs::path& folder, bool overwrites, LoadPercent& tracker) {
    const std::vector<std::string> entries = archive.EntryNames();
    // All names are checked before anything is written, so one bad name leaves the folder
    // untouched.
    for (const std::string& entry : entries) {
        if (!StaysInsideFolder(entry)) throw std::runtime_error("An entry leaves the folder: " + entry);
    }
    for (const std::string& entry : entries) {
        const fs::path target = folder / entry;
        // Names ending in a slash are folders; Extract makes the parents of each file itself.
        // Entries passed over still count as progress below.
        if (!entry.ends_with('/') && (overwrites || !fs::exists(target))) Extract(archive, entry, target);
        // Held for the update alone, so readers of the tracker needn't wait for an extraction.
        // With 4 entries each adds 0.25.
        const std::scoped_lock lock(tracker.Lock);
        tracker.AddOn(1.0f / static_cast<float>(entries.size()), entry);
    }
}

}  // namespace

void TestHost::CreateRoot() {
    const Ref<SceneObject> root = SceneObject::Create("Zefra");
    root->KeepAcrossScenes();
    root->AddComponent<TimerController>();
}

Ref<Component> TestHost::GetHostComponent() {
    return TimerController::instance();
}

std::shared_ptr<Asset> TestHost::GetNoPackObject(const std::string& fileName) {
    const auto found = NoPackObjects.find(fileName);
    return found == NoPackObjects.end() ? nullptr : found->second;
}

std::shared_ptr<ZipThreadData> TestHost::ThreadUnZip(const std::string& ZipFile,
                                                     const std::string& TargetDirectory,
                                                     const std::string& Password,
                                                     std::shared_ptr<LoadPercent> fpd, bool OverWrite) {
    // Returned at once, while the worker still runs; its error is to be read only after the
    // tracker is over.
    auto result = std::make_shared<ZipThreadData>();
    // Captures by value: the worker has its own strings and shares ownership of tracker and
    // result, so it can outlast this call. Destroying the host joins it, which waits for the
    // unzipping to end.
    m_workers.emplace_back([=] {
        try {
            Unzip(ZipArchive(ZipFile, Password), TargetDirectory, OverWrite, *fpd);
        } catch (const std::exception& error) {
            result->error = error.what();
        }
        // Reached after a failure too, or the caller would wait for ever. The error is stored
        // first, so whoever sees the end under this lock also sees the error.
        const std::scoped_lock lock(fpd->Lock);
        fpd->Over("", 0, "");
    });
    return result;
}

Routine TestHost::LoadManager() {
    Calls.emplace_back("LoadManager");
    co_await NextFrame();
}

std::shared_ptr<Timer_Mix> TestHost::PreLoadObject(const std::string& id, bool isLoad) {
    // Noted in both cases, though a call that doesn't load gets null.
    Calls.push_back(fmt::format("PreLoadObject {} {}", id, isLoad));
    return isLoad ? Preload : nullptr;
}

std::string TestHost::GetEditorPath(const std::string& fileName) {
    return EditorFolder / fileName;
}

void TestHost::LoadFrontScene(GameProgress gp) {
    Calls.push_back(fmt::format("LoadFrontScene {}", static_cast<int>(gp)));
}

}  // namespace support
