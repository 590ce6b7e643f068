#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/resources/bundles/AskBundle.h"
#include "engine/resources/bundles/AssetBundleAndObject.h"
#include "engine/resources/bundles/BundleConfig.h"
#include "engine/resources/bundles/InstallRecords.h"
#include "engine/resources/bundles/NameLocks.h"
#include "engine/runtime/core/Dravel.h"
#include "engine/runtime/core/ManagerTemplate.h"
#include "engine/runtime/timers/Timer_Mix.h"

namespace platform {
class AssetBundleManifest;
}

namespace Kesmer {

class FDownloader;

// The keeper of the installed package. It brings the writable folder up to date at start-up (`ResourceCheck`
// does the work), loads bundles after the bundles they depend on, downloads those that come on demand, and
// hands out assets by "folder/name" in any letter case.
//
// Its routines report failure on the tracker they are given; where that may be null, the shared one is used.
class BundleManager : public ManagerTemplate<BundleManager> {
public:
    // The records of the start-up check and of loading, also under the manager's name.
    using AskType = Kesmer::AskType;
    using AskBundle = Kesmer::AskBundle;
    using BundleAskCall = Kesmer::BundleAskCall;
    using AskState = Kesmer::AskState;
    using AskResult = Kesmer::AskResult;
    using BackStreamDown = Kesmer::BackStreamDown;
    using AssetBundleAndObject = Kesmer::AssetBundleAndObject;
    using ZefraApp = Kesmer::ZefraApp;
    using DynamicDown = Kesmer::DynamicDown;
    using BundleFileData = BundleConfig::BundleFileData;
    // The assets of one folder by name.
    using FolderMap = tsl::ordered_map<std::string, std::shared_ptr<AssetBundleAndObject>>;

    // What a load without a folder map has brought in.
    struct AsynData {
        std::vector<std::string> mTemporaryBundles;
        std::vector<std::string> mTemporaryPath;
    };

    struct MixProData {};

    // How many bundles of one folder, or of a repair, are loaded at the same time.
    static constexpr int kBundlesAtOnce = 4;

    // The seconds that the server has to send its configuration: 0 for no limit, below 0 not to ask it.
    int ConfigTime = 5;
    // How many files are copied, and how many folders loaded, at the same time.
    int MaxThread = 25;
    bool _isLoadComplete = false;

    // Free for the host's use: the manager neither reads nor changes these.
    std::string PathBudleData;
    int MaxMomory = 25 * 1024 * 1024;
    std::map<std::string, std::vector<std::shared_ptr<platform::Asset>>> mPreObjects;
    std::map<std::string, MixProData> mMixObjects;
    std::shared_ptr<AsynData> mTempAsynData = std::make_shared<AsynData>();
    std::shared_ptr<Timer_Mix> mLoadMix = std::make_shared<Timer_Mix>(kBundlesAtOnce);

    // The start-up check. Without `askResult`, `DefalutBundleAskCall` answers its questions.
    platform::Routine CopyStreamingAsset(std::shared_ptr<LoadPercent> loadPercent, BundleAskCall askResult);
    // Logs the ask and goes on with everything, except that it does without a server that cannot be reached.
    static void DefalutBundleAskCall(std::shared_ptr<StreamConfig> lastConfig,
                                     std::shared_ptr<StreamConfig> newConfig,
                                     std::shared_ptr<AskBundle> data);
    // Takes up a list of on-demand bundles that is newer than the bundle map, and names those of them whose
    // copy is missing or differs.
    std::vector<std::string> UpdateNetConfig(LoadPercent* tracker = nullptr);

    // Null before the check, and for the bundle map also when it could not be read.
    const std::shared_ptr<StreamConfig>& ConfigInForce() const { return mNewStreamConfig; }
    const std::shared_ptr<BundleConfig>& BundleMap() const { return mBundleConfig; }
    bool HasBackgroundDownload() const { return mHaveBackDown; }
    // "" for a file that is not listed.
    std::string GetFileMd5(const std::string& fileName);

    // The bundle folder, the staging folder of on-demand bundles, and the address they are fetched from. Each
    // is fixed by its first use.
    const std::string& IntellectOutPath();
    const std::string& CachePath();
    const std::string& IntellectUrl();
    // Appended to the addresses of the server's configuration and archives.
    static std::string _GetHttpHeadVersion() { return ""; }

    // Loads every folder whose path contains `path`, except the asynchronous ones. The other loads take their
    // dependencies from the manifest that this one reads.
    platform::Routine LoadAssetBundles(std::string path, std::shared_ptr<LoadPercent> loadPercent);
    platform::Routine _LoadAssetBundle(std::string path, std::shared_ptr<LoadPercent> loadPercent);
    // Loads one asset's bundle and enters the asset in `abList`, or else in the map of its own folder. Loads
    // with `useLock` wait for each other; only those with `isAsy` download a `Net` bundle.
    platform::Routine LoadAssetBundle(std::shared_ptr<const BundleFileData> bfd,
                                      std::shared_ptr<FolderMap> abList, bool useLock,
                                      std::shared_ptr<AsynData> sysData, bool isAsy);
    // Tries again for the assets whose bundle could not be loaded.
    platform::Routine _RepairBundle(std::shared_ptr<LoadPercent> loadPercent);
    void AddBundleFileToBuff(const BundleFileData& bfd, FolderMap& abList) const;
    // Makes the assets of the host's folders known by their bare names.
    void LoadGather();

    // A folder counts as loaded from the moment its load begins.
    bool IsLoad(const std::string& path) const;
    const BundleConfig::PathBundles* GetBundleFiles(const std::string& path) const;
    // For a folder that is not loaded, an empty map, which `isAddPath` registers.
    std::shared_ptr<FolderMap> GetAssetBundle(const std::string& path, bool isAddPath);
    std::shared_ptr<AssetBundleAndObject> GetAssetBundleData(const std::string& pathName);
    template <class T>
    std::shared_ptr<T> GetAssetObject(const std::string& pathName) {
        const std::shared_ptr<AssetBundleAndObject> entry = GetAssetBundleData(pathName);
        return entry ? entry->GetObject<T>() : nullptr;
    }

    // The two operations below take a bundle name from the host, and so check it; the names of the
    // configurations were checked as they were decoded, and the manager's own calls skip the check.
    //
    // Fetches an on-demand bundle unless it is here with its digest. `timeOut` counts only above 0,
    // `isUpdate` asks the server's update folder, and `isMd5` makes the download resumable.
    platform::Routine BundleNetworkDown(std::string bundleName, std::shared_ptr<LoadPercent> percent,
                                        int timeOut, bool isUpdate, bool isMd5);
    // Whether the bundle folder has the bundle with that digest, if need be after copying it from the staging
    // folder. With an empty digest any file of the name will do.
    bool CheckAndCopyFile(const std::string& bundleName, const std::string& md5);
    // The on-demand downloads in flight, by bundle name.
    const std::map<std::string, std::shared_ptr<FDownloader>>& Downloads() const { return mDownLoaders; }

private:
    friend class ResourceCheck;

    // What an asset's load hands on to the loads of its bundle and that bundle's dependencies.
    struct LoadOptions {
        // Counts the bundle names that are refused; may be null.
        std::shared_ptr<LoadPercent> Tracker;
        std::shared_ptr<AsynData> Temporary;
        bool DownloadsOnDemand = false;
    };

    platform::Routine LoadManifest(std::shared_ptr<LoadPercent> tracker);
    platform::Routine LoadFolders(std::string path, std::shared_ptr<LoadPercent> tracker);
    platform::Routine LoadFolder(std::string path, std::shared_ptr<LoadPercent> progress,
                                 LoadOptions options);
    platform::Routine WaitForTicket();
    platform::Routine LoadInTurn(BundleFileData bfd, std::shared_ptr<FolderMap> abList, LoadOptions options);
    platform::Routine EnsureLoaded(std::string name, bool isDependency, LoadOptions options);
    platform::Task<std::shared_ptr<platform::AssetBundle>> LoadFromCache(std::string name, bool isAsy);
    void ForgetFailedLoad(const std::string& name);
    platform::Routine FetchOnDemand(std::string bundleName, std::shared_ptr<LoadPercent> percent, int timeOut,
                                    bool isUpdate, bool isMd5);
    bool IsInstalled(const std::string& bundleName, const std::string& md5);
    bool InstallIfStaged(const std::string& bundleName, const std::string& md5);
    platform::Routine Download(std::string bundleName, std::string md5, std::shared_ptr<LoadPercent> percent,
                               int timeOut, bool isUpdate, bool isMd5);

    ZefraApp mAppVersion;
    DynamicDown mDynamicDowns;
    bool mHaveBackDown = false;
    std::shared_ptr<StreamConfig> mNewStreamConfig;
    std::shared_ptr<NetFileConfig> mNetConfig;
    std::shared_ptr<BundleConfig> mBundleConfig;
    std::shared_ptr<platform::AssetBundleManifest> mAssetBundleManifest;
    std::string m_IntellectOutPath;
    std::string m_CacheDownPath;
    std::string m_IntellectUrl;

    // A bundle whose load failed is entered as null.
    std::map<std::string, std::shared_ptr<platform::AssetBundle>> mAssetBundles;
    tsl::ordered_map<std::string, std::shared_ptr<FolderMap>> mBundleObjectMap;
    FolderMap mGatherObject;

    NameLocks mLcokLoadingFiles;
    NameLocks mLockDownFiles;
    std::map<std::string, std::shared_ptr<FDownloader>> mDownLoaders;
    // Set by every `LoadAssetBundle` and cleared when any of them ends; only those with a ticket wait for it.
    bool mIsLock = false;
    std::int64_t mLockIndex = 0;
    std::int64_t mNextRunIndex = 0;
    // Those of loads that were stopped before their turn.
    std::set<std::int64_t> m_spentTickets;
};

}  // namespace Kesmer
