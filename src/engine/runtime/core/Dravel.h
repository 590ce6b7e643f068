#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/scenes/GameProgress.h"
#include "platform/core/types/Asset.h"
#include "platform/scene/Component.h"

namespace Kesmer {

class LoadPercent;
class Timer_Mix;
struct AskBundle;
struct StreamConfig;

// The outcome of an unzip, to be read once its tracker is over.
struct ZipThreadData {
    // Empty for success.
    std::string error;
};

// A debug command: takes its lower-case key and its argument text, and answers whether it worked.
using GMCommand = std::function<bool(const std::string& key, const std::string& argument)>;
// Registers a debug command.
using GMFunAction = std::function<void(const std::string& key, GMCommand callEvent, const std::string& dec)>;

// Answers a question of the resource check, before it returns or later. Either configuration may be null.
using BundleAskCall =
    std::function<void(std::shared_ptr<StreamConfig> lastConfig, std::shared_ptr<StreamConfig> newConfig,
                       std::shared_ptr<AskBundle> data)>;

// What the library asks of the game that hosts it.
class Dravel {
public:
    virtual ~Dravel() = default;

    // The default owner of timers and the parent of idle pooled objects. The library runs while it exists.
    virtual platform::Ref<platform::Component> GetHostComponent() = 0;

    // The first source of templates and assets in no-pack mode; null lets the search go on.
    virtual std::shared_ptr<platform::Asset> GetNoPackObject(const std::string& fileName) = 0;

    // Returns at once and unzips on a worker thread, which moves `fpd` and at last marks it over, holding
    // its `Lock` each time.
    virtual std::shared_ptr<ZipThreadData> ThreadUnZip(const std::string& ZipFile,
                                                       const std::string& TargetDirectory,
                                                       const std::string& Password,
                                                       std::shared_ptr<LoadPercent> fpd, bool OverWrite) = 0;

    // The game's own start-up, awaited by the first scene switch once the resources are ready.
    virtual platform::Routine LoadManager() = 0;

    // Called with false for the scene being left and with true for the new one, whose batch, if there is
    // one, the switch waits for. Not called in no-pack mode.
    virtual std::shared_ptr<Timer_Mix> PreLoadObject(const std::string& id, bool isLoad) = 0;

    // Where a packed file lies in no-pack mode. The name is already in lower case.
    virtual std::string GetEditorPath(const std::string& fileName) = 0;

    // Called once, so that the game can register its debug commands.
    virtual void SettingGM(GMFunAction action) = 0;

    // Called between leaving a scene and loading the next.
    virtual void LoadFrontScene(GameProgress gp) = 0;

    // Empty for the default answers.
    virtual BundleAskCall GetBundleAskCall() = 0;
};

// Names the bundles whose assets are gathered into one lookup by asset name.
class IPathGather {
public:
    virtual ~IPathGather() = default;

    virtual std::vector<std::string> GetPaths() = 0;
};

}  // namespace Kesmer
