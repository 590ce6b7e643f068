#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/core/Dravel.h"

namespace support {

// The game that the engine library runs under in tests. It answers from its public fields and notes the
// calls that have no answer.
class TestHost : public Kesmer::Dravel, public Kesmer::IPathGather {
public:
    // Puts the engine's root object into the scene: the host's component, which is the timer controller.
    void CreateRoot();

    platform::Ref<platform::Component> GetHostComponent() override;
    std::shared_ptr<platform::Asset> GetNoPackObject(const std::string& fileName) override;
    std::shared_ptr<Kesmer::ZipThreadData> ThreadUnZip(const std::string& ZipFile,
                                                       const std::string& TargetDirectory,
                                                       const std::string& Password,
                                                       std::shared_ptr<Kesmer::LoadPercent> fpd,
                                                       bool OverWrite) override;
    platform::Routine LoadManager() override;
    std::shared_ptr<Kesmer::Timer_Mix> PreLoadObject(const std::string& id, bool isLoad) override;
    std::string GetEditorPath(const std::string& fileName) override;
    void SettingGM(Kesmer::GMFunAction action) override { RegisterCommand = std::move(action); }
    void LoadFrontScene(Kesmer::GameProgress gp) override;
    Kesmer::BundleAskCall GetBundleAskCall() override { return AskCall; }
    std::vector<std::string> GetPaths() override { return GatheredPaths; }

    std::map<std::string, std::shared_ptr<platform::Asset>> NoPackObjects;
    // Where packed files lie in no-pack mode.
    std::filesystem::path EditorFolder;
    std::shared_ptr<Kesmer::Timer_Mix> Preload;
    Kesmer::BundleAskCall AskCall;
    std::vector<std::string> GatheredPaths;

    Kesmer::GMFunAction RegisterCommand;
    // "LoadManager", "PreLoadObject Menu true", "LoadFrontScene 2".
    std::vector<std::string> Calls;

private:
    std::vector<std::jthread> m_workers;
};

}  // namespace support
