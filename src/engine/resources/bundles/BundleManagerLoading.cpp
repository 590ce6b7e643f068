// The part of `BundleManager` that loads bundles and looks their assets up.

#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/bundles/PackageFiles.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/resources/files/FEPath.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/timers/Timer_Mix.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/text/Ascii.h"

namespace Kesmer {

using namespace platform;

namespace {

using LoadType = BundleConfig::LoadType;

// A batch that advances the tracker by one step for each routine that ends.
std::shared_ptr<Timer_Mix> BatchReportingTo(std::shared_ptr<LoadPercent> tracker, int atOnce) {
    auto batch = std::make_shared<Timer_Mix>(atOnce);
    batch->OnUpdate([tracker = std::move(tracker)](Timer_Mix& mix) {
        tracker->GoOn(fmt::format("{}/{}", mix.CurNum, mix.MaxNum), 1);
    });
    return batch;
}

void AddTo(Timer_Mix& batch, Routine routine) {
    batch.AddTimer(std::make_shared<Timer_Coroutine>(std::move(routine)));
}

}  // namespace

// Loads the folders whose path contains `path`, apart from the mIsAsync ones, unless a folder of
// exactly that name is registered. The manifest comes first, since LoadInTurn takes the
// dependencies from it; while it stays null, folders load without them. The tracker is closed even
// when there was nothing to load.
Routine BundleManager::LoadAssetBundles(std::string path, std::shared_ptr<LoadPercent> loadPercent) {
    if (!loadPercent) loadPercent = LoadPercent::GetNonePrecent();
    if (mBundleConfig && !mAssetBundleManifest) co_await LoadManifest(loadPercent);
    if (mBundleConfig && !IsLoad(path)) co_await LoadFolders(ToLower(path), loadPercent);
    loadPercent->Over("", 0, "");
    co_await NextFrame();
}

Routine BundleManager::LoadManifest(std::shared_ptr<LoadPercent> tracker) {
    auto load = AssetBundle::LoadFromFile(BundleConfig::Persistent_Path() + PackageFiles::kManifestBundle);
    const std::shared_ptr<AssetBundle> bundle = co_await load;
    if (!bundle) co_return;
    Log::Guard([&] { mAssetBundleManifest = bundle->LoadAsset<AssetBundleManifest>("AssetBundleManifest"); });
    // Its bundle names are those of a configuration.
    if (mAssetBundleManifest && !PackageFiles::IsSound(*mAssetBundleManifest, tracker.get()))
        mAssetBundleManifest = nullptr;
}

Routine BundleManager::LoadFolders(std::string path, std::shared_ptr<LoadPercent> tracker) {
    tracker->SetKD("LoadAssetBundles", "");
    tracker->SetTimece(std::ssize(mBundleConfig->pathBundles));
    const std::shared_ptr<Timer_Mix> batch = BatchReportingTo(tracker, MaxThread);
    // The match is by substring: "ui" finds "ui/login" and "gui/icons" alike, and an empty path is
    // found in every key. It is also case-sensitive, which is why the caller lowers the path.
    for (const auto& [folderPath, folder] : mBundleConfig->pathBundles) {
        if (folder.mIsAsync) {
            tracker->GoOn("", 1);
            ScriptsTime::_Debug("使用异步加载:" + folderPath);
        } else if (folderPath.find(path) != std::string::npos) {
            // The folder gets a different tracker, because its own SetTimece would otherwise
            // replace the folder count set above; the batch reports one step per folder.
            AddTo(*batch, LoadFolder(folderPath, LoadPercent::GetNonePrecent(), {.Tracker = tracker}));
        }
    }
    co_await batch->WaitPlay();
}

// Takes one exact folder and does not load the manifest, so dependencies are left out unless
// LoadManifest has succeeded before.
Routine BundleManager::_LoadAssetBundle(std::string path, std::shared_ptr<LoadPercent> loadPercent) {
    if (!loadPercent) loadPercent = LoadPercent::GetNonePrecent();
    const LoadOptions options{.Tracker = loadPercent};
    co_await LoadFolder(path, loadPercent, options);
    loadPercent->Over("", 0, "");
}

// Registers the folder's map before the first bundle loads, so IsLoad means started, not finished:
// a second call for the same path returns at once without waiting. `folder` refers into
// mBundleConfig, whose entry must outlive the suspensions here.
Routine BundleManager::LoadFolder(std::string path, std::shared_ptr<LoadPercent> progress,
                                  LoadOptions options) {
    if (IsLoad(path) || !GetBundleFiles(path)) co_return;
    const BundleConfig::PathBundles& folder = *GetBundleFiles(path);
    const std::shared_ptr<FolderMap> assets = GetAssetBundle(path, true);
    progress->SetKD("_LoadAssetBundle", "");
    progress->SetTimece(folder.mIsOnly ? 1 : std::ssize(folder.fileBundles));

    const std::shared_ptr<Timer_Mix> batch = BatchReportingTo(progress, kBundlesAtOnce);
    for (const auto& entry : folder.fileBundles) {
        const BundleFileData& asset = entry.second;
        // Another routine may be loading the same bundle. Once its name is free, mAssetBundles
        // tells whether it still has to be loaded here.
        co_await mLcokLoadingFiles.WaitUntilFree(asset.bundleFile);
        if (mAssetBundles.contains(asset.bundleFile)) {
            AddBundleFileToBuff(asset, *assets);
        } else if (folder.mIsOnly) {
            co_await LoadInTurn(asset, assets, options);
        } else {
            AddTo(*batch, LoadInTurn(asset, assets, options));
        }
    }
    if (folder.mIsOnly) {
        progress->GoOn("1/1", 1);
    } else {
        co_await batch->WaitPlay();
    }
}

// A null `abList` makes this a temporary load, noted in `sysData` if that is given. A null `bfd`
// loads nothing, but its ticket is used up all the same.
Routine BundleManager::LoadAssetBundle(std::shared_ptr<const BundleFileData> bfd,
                                       std::shared_ptr<FolderMap> abList, bool useLock,
                                       std::shared_ptr<AsynData> sysData, bool isAsy) {
    if (useLock) co_await WaitForTicket();
    const LoadOptions options{.Temporary = sysData, .DownloadsOnDemand = isAsy};
    if (bfd && mBundleConfig) co_await LoadInTurn(*bfd, abList, options);
}

Routine BundleManager::WaitForTicket() {
    const std::int64_t ticket = mLockIndex++;
    // Runs when the wait ends or is abandoned. Tickets can leave out of order, so spent ones are
    // kept until the count reaches them: with 3 next and 5 abandoned, 3 leaving moves
    // mNextRunIndex to 4, and 4 leaving moves it past 5 to 6. Otherwise ticket 6 would wait
    // forever.
    const ScopeExit leaveQueue([this, ticket] {
        m_spentTickets.insert(ticket);
        while (m_spentTickets.erase(mNextRunIndex) > 0) ++mNextRunIndex;
    });
    while (mIsLock || ticket != mNextRunIndex) co_await NextFrame();
}

Routine BundleManager::LoadInTurn(BundleFileData bfd, std::shared_ptr<FolderMap> abList,
                                  LoadOptions options) {
    // The loop in WaitForTicket waits on this flag; the ScopeExit lowers it on every way out, the
    // early co_return included.
    mIsLock = true;
    const ScopeExit unlock([this] { mIsLock = false; });

    // Only a load without a folder map is a temporary one.
    if (abList) {
        options.Temporary = nullptr;
    } else {
        const std::string folder = FEPath::GetDirectoryName(bfd.bundleFile);
        abList = GetAssetBundle(folder, true);
        if (const auto known = abList->find(bfd.resFileName); known != abList->end()) {
            // Without DownloadsOnDemand an entry is enough, even one that has no bundle. With it,
            // such an entry is tried again, and the null record has to go first or EnsureLoaded
            // would return at once.
            if (!options.DownloadsOnDemand || known->second->assetBundle) co_return;
            ForgetFailedLoad(bfd.bundleFile);
        }
        if (options.Temporary && abList->empty()) options.Temporary->mTemporaryPath.push_back(folder);
    }

    // Dependencies go first, as the bundle's assets may refer to them. They are recorded in
    // mAssetBundles but get no entry in the folder map.
    if (mAssetBundleManifest && !mAssetBundles.contains(bfd.bundleFile)) {
        const std::vector<std::string> dependencies =
            mAssetBundleManifest->GetAllDependencies(bfd.bundleFile);
        for (const std::string& name : dependencies) co_await EnsureLoaded(name, true, options);
    }
    co_await EnsureLoaded(bfd.bundleFile, false, options);
    // The record exists by now: EnsureLoaded leaves one, null or not, for a name that is not a
    // dependency, and `at` in AddBundleFileToBuff relies on it.
    if (!bfd.resFileName.empty()) AddBundleFileToBuff(bfd, *abList);
}

// Tries the bundle folder first and CreateBundleWWW second. A null record in mAssetBundles marks a
// failed load and holds off further tries until ForgetFailedLoad removes it.
Routine BundleManager::EnsureLoaded(std::string name, bool isDependency, LoadOptions options) {
    co_await mLcokLoadingFiles.WaitUntilFree(name);
    if (mAssetBundles.contains(name)) co_return;

    // Held across the awaits below, so that a second routine asking for this name waits and then
    // finds the record instead of loading the bundle again.
    const NameLocks::Hold hold(mLcokLoadingFiles, name);
    auto cached = LoadFromCache(name, options.DownloadsOnDemand);
    std::shared_ptr<AssetBundle> bundle = co_await cached;
    if (!bundle) {
        auto streamed = mBundleConfig->CreateBundleWWW(name);
        // A dependency without a source is left unrecorded, so the next bundle that needs it asks
        // again.
        if (!streamed && isDependency) co_return;
        if (streamed) bundle = co_await streamed;
        if (!bundle) Log::Info("<color=#660000>" + name + "加载错误(NO Bundle)\n</color>");
    }
    mAssetBundles[name] = bundle;
    if (options.Temporary) options.Temporary->mTemporaryBundles.push_back(name);
}

// Null as well for a bundle whose type does not lead to the bundle folder.
Task<std::shared_ptr<AssetBundle>> BundleManager::LoadFromCache(std::string name, bool isAsy) {
    const LoadType type = mBundleConfig->GetLoadType(name);
    if (type == LoadType::Stream || (type == LoadType::Net && !isAsy)) co_return nullptr;
    if (type != LoadType::Cache) co_await FetchOnDemand(name, nullptr, -1, false, false);
    // After one fetch a Net bundle counts as Cache, so later loads read it from the folder without
    // fetching.
    if (type == LoadType::Net) mBundleConfig->SetCachePackFile(name, LoadType::Cache);

    const std::string file = ZefraManager::NOFILEASSETBUNDLE() + "/" + name;
    std::error_code unreadable;
    if (!std::filesystem::exists(file, unreadable)) co_return nullptr;
    auto load = AssetBundle::LoadFromFile(file);
    const std::shared_ptr<AssetBundle> bundle = co_await load;
    co_return bundle;
}

void BundleManager::ForgetFailedLoad(const std::string& name) {
    const auto found = mAssetBundles.find(name);
    if (found != mAssetBundles.end() && !found->second) mAssetBundles.erase(found);
}

Routine BundleManager::_RepairBundle(std::shared_ptr<LoadPercent> loadPercent) {
    co_await NextFrame();
    const std::shared_ptr<Timer_Mix> batch = BatchReportingTo(loadPercent, kBundlesAtOnce);
    for (const auto& [path, assets] : mBundleObjectMap) {
        for (const auto& [name, asset] : *assets) {
            if (asset->assetBundle) continue;
            const BundleFileData& data = asset->budlefileData;
            // The null record would otherwise make EnsureLoaded return without a new try.
            ForgetFailedLoad(data.bundleFile);
            if (const auto loaded = mAssetBundles.find(data.bundleFile); loaded != mAssetBundles.end()) {
                asset->assetBundle = loaded->second;
            } else {
                // LoadInTurn takes `data` by value, which matters because the entry it refers to
                // is overwritten in place when the load ends.
                AddTo(*batch, LoadInTurn(data, assets, {.Tracker = loadPercent}));
            }
        }
    }
    loadPercent->SetTimece(batch->MaxNum);
    co_await batch->WaitPlay();
    loadPercent->Over("", 0, "");
    co_await NextFrame();
}

void BundleManager::AddBundleFileToBuff(const BundleFileData& bfd, FolderMap& abList) const {
    const AssetBundleAndObject fresh(bfd, mAssetBundles.at(bfd.bundleFile));
    std::shared_ptr<AssetBundleAndObject>& entry = abList[bfd.resFileName];
    // An older entry is replaced in place, so that the gathered map sees a repair too.
    if (entry) {
        *entry = fresh;
    } else {
        entry = std::make_shared<AssetBundleAndObject>(fresh);
    }
}

// Rebuilds the lookup by bare name. When two gathered folders hold the same name, the later path
// wins; without a gather the old map stays as it was.
void BundleManager::LoadGather() {
    const std::shared_ptr<IPathGather>& gather = ZefraManager::Setup().PathGather;
    if (!gather) return;
    mGatherObject.clear();
    for (const std::string& path : gather->GetPaths()) {
        // False, because registering a folder here would make IsLoad report it as loaded.
        const std::shared_ptr<FolderMap> assets = GetAssetBundle(path, false);
        for (const auto& [name, asset] : *assets) mGatherObject[name] = asset;
    }
}

bool BundleManager::IsLoad(const std::string& path) const {
    return mBundleObjectMap.contains(ToLower(path));
}

const BundleConfig::PathBundles* BundleManager::GetBundleFiles(const std::string& path) const {
    if (!mBundleConfig) return nullptr;
    const auto found = mBundleConfig->pathBundles.find(ToLower(path));
    return found == mBundleConfig->pathBundles.end() ? nullptr : &found->second;
}

// An unknown folder gives a new empty map. With `isAddPath` false that map is kept nowhere, so
// what a caller adds to it is lost.
std::shared_ptr<BundleManager::FolderMap> BundleManager::GetAssetBundle(const std::string& path,
                                                                        bool isAddPath) {
    const std::string key = ToLower(path);
    if (const auto found = mBundleObjectMap.find(key); found != mBundleObjectMap.end()) return found->second;
    auto assets = std::make_shared<FolderMap>();
    if (isAddPath) mBundleObjectMap[key] = assets;
    return assets;
}

// "UI/Login/Panel.prefab" is looked up as "panel.prefab" in folder "ui/login". A bare name is
// sought among the gathered assets, then in the folder with the empty path. The entry returned can
// have a null bundle.
std::shared_ptr<AssetBundleAndObject> BundleManager::GetAssetBundleData(const std::string& pathName) {
    const std::string path = ToLower(pathName);
    const std::size_t slash = path.rfind('/');
    const bool isBare = slash == std::string::npos;
    if (isBare && mGatherObject.contains(path)) return mGatherObject.at(path);

    const std::shared_ptr<FolderMap> assets = GetAssetBundle(isBare ? "" : path.substr(0, slash), false);
    const auto found = assets->find(isBare ? path : path.substr(slash + 1));
    return found == assets->end() ? nullptr : found->second;
}

}  // namespace Kesmer
