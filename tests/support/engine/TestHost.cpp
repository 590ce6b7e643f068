#include "support/engine/TestHost.h"

#include <mutex>

#include <fmt/format.h>

#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/runtime/timers/TimerController.h"

namespace support {

using namespace Kesmer;
using namespace platform;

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

std::shared_ptr<ZipThreadData> TestHost::ThreadUnZip(const std::string& ZipFile, const std::string&,
                                                     const std::string&, std::shared_ptr<LoadPercent> fpd,
                                                     bool) {
    const std::scoped_lock lock(fpd->Lock);
    fpd->Over("", 0, "");
    return std::make_shared<ZipThreadData>(ZipThreadData{"This host cannot unzip " + ZipFile});
}

Routine TestHost::LoadManager() {
    Calls.emplace_back("LoadManager");
    co_await NextFrame();
}

std::shared_ptr<Timer_Mix> TestHost::PreLoadObject(const std::string& id, bool isLoad) {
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
