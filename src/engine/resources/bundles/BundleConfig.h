#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include <tsl/ordered_map.h>

#include "engine/resources/bundles/StreamConfig.h"
#include "platform/core/routines/Task.h"
#include "platform/core/types/TypeOf.h"

namespace platform {
class AssetBundle;
}

namespace Kesmer {

// The bundles whose copy in the writable folder is to be preferred to the shipped one.
struct LegacyPackFile {
    static void Describe(platform::TypeBuilder<LegacyPackFile>& type);

    // Only the keys of `Bundles` mean anything.
    tsl::ordered_map<std::string, int> Files;
    tsl::ordered_map<std::string, int> Bundles;
};

// The bundle map: which bundle holds which asset, and where each bundle is loaded from. Folder paths and
// asset names are in lower case.
class BundleConfig {
public:
    struct BundleFileData {
        static void Describe(platform::TypeBuilder<BundleFileData>& type);

        // Below the bundle folder. Its folder part is the asset's folder.
        std::string bundleFile;
        std::string resFileName;
        // Whether the asset is kept after its first load.
        bool mIsCache = false;
    };

    struct PathBundles {
        static void Describe(platform::TypeBuilder<PathBundles>& type);

        std::string path;
        // Whether its bundles load one after another instead of several at a time.
        bool mIsOnly = false;
        // Whether it is left out of the start-up load.
        bool mIsAsync = false;
        tsl::ordered_map<std::string, BundleFileData> fileBundles;
    };

    enum class LoadType {
        // From the writable folder; failing that, as `Stream`.
        Cache,
        // From the shipped package, unless the legacy list names it.
        Stream,
        // On demand and not here yet: an asynchronous load downloads it, any other treats it as `Stream`.
        Net,
        // Every load first downloads it, unless it is here with its digest.
        BigNet,
    };

    static void Describe(platform::TypeBuilder<BundleConfig>& type);

    // Folders, each with a slash at its end.
    static std::string StreamingBundle_Path();
    static std::string Persistent_Path();
    static std::string PersistentBundle_Path();

    void SetCachePackFile(const std::string& name, LoadType type) { mCachePackFile[name] = type; }
    void SetBigNetDownFile(const BigNetConfig::FileData& fileData) {
        mBigNetDownFiles[fileData.fileName] = fileData;
    }
    // Marks an on-demand bundle whose copy in the bundle folder is valid.
    void SetNetFile(const std::string& name) { mNetFiles.insert(name); }

    bool IsNetFile(const std::string& name) const { return mNetFiles.contains(name); }
    bool IsHaveCache(const std::string& name) const;
    LoadType GetLoadType(const std::string& name) const;

    // The load of a `Stream` bundle. An empty task, with an error in the log, when it cannot be started.
    platform::Task<std::shared_ptr<platform::AssetBundle>> CreateBundleWWW(const std::string& name) const;

    int versionId = 0;
    std::shared_ptr<LegacyPackFile> legacyPackFile;
    tsl::ordered_map<std::string, PathBundles> pathBundles;

private:
    std::map<std::string, LoadType> mCachePackFile;
    std::set<std::string> mNetFiles;
    std::map<std::string, BigNetConfig::FileData> mBigNetDownFiles;
};

}  // namespace Kesmer
