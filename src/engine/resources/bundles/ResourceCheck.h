#pragma once

#include <memory>
#include <string>

#include "engine/resources/bundles/AskBundle.h"
#include "engine/resources/bundles/StreamConfig.h"
#include "engine/runtime/core/Dravel.h"
#include "platform/core/routines/Task.h"

namespace platform {
class HttpRequest;
}

namespace Kesmer {

class BundleManager;

// One run of the start-up check, which brings the writable folder in line with the shipped package and with
// the server. In this order it
//
//  1. clears the old bundles when a newer package was installed over them;
//  2. installs the micro client, an archive from the server, when the package names one;
//  3. copies the shipped files on the package's first run;
//  4. asks the server for a newer configuration and fetches the files that differ;
//  5. reads the bundle map and finds out which on-demand bundles are present.
//
// At each decision it asks the host and waits for the answer. A micro client that cannot be had halts it.
class ResourceCheck {
public:
    // Whether the request failed, which is then logged.
    static bool IsErrorWebRequest(const platform::HttpRequest& request);
    static NormalFile CreateMicroFile(const std::string& md5);

    ResourceCheck(BundleManager& manager, std::shared_ptr<LoadPercent> tracker, BundleAskCall answerer);

    platform::Routine Run();

private:
    // A configuration with the bytes it came as; null when it could not be had.
    struct Fetched {
        std::shared_ptr<StreamConfig> Config;
        std::string Bytes;
    };

    Fetched Decode(const platform::HttpRequest& request) const;
    static platform::Routine InstallInBackground(std::shared_ptr<BackStreamDown> handle, std::string md5);
    static void SaveInstalledMicro(const std::string& md5);

    // True unless the answer is `Jump`.
    platform::Task<bool> Ask(AskType type, AskState state, std::shared_ptr<StreamConfig> lastConfig,
                             std::shared_ptr<StreamConfig> newConfig);

    platform::Routine ReadShipped();
    void ReadLocal();
    platform::Routine InstallMicro();
    platform::Task<bool> TryToInstallMicro();
    std::shared_ptr<StreamConfig> MicroConfig() const;
    void PrepareBackgroundMicro();
    platform::Routine CopyShipped();
    platform::Routine ReadServer();
    platform::Routine HotUpdate();
    void ReadBundleMap();
    void FindOnDemandBundles();

    BundleManager& m_manager;
    std::shared_ptr<LoadPercent> m_tracker;
    BundleAskCall m_answerer;
    Fetched m_shipped;
    std::shared_ptr<StreamConfig> m_local;
    Fetched m_server;
};

}  // namespace Kesmer
