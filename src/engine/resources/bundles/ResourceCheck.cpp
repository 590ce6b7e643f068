#include "engine/resources/bundles/ResourceCheck.h"

#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/bundles/FileCopyJob.h"
#include "engine/resources/bundles/PackageFiles.h"
#include "engine/resources/bundles/UpdateStage.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/files/FSaveHandle.h"
#include "engine/runtime/core/FEConfigure.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/timers/Timer_Coroutine.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kHaltInterval = 10;
constexpr const char* kNoShippedConfig =
    "Streamingpath目录缺少配置文件,请重新生成配置文件,或者只使用不打包模式运行";

Routine FetchFromServer(std::shared_ptr<StreamConfig> config, std::shared_ptr<StreamConfig> local,
                        std::shared_ptr<LoadPercent> tracker, std::optional<std::string> bytes) {
    return FileCopyJob::_UpdateBundle(
        {std::move(config), std::move(local), ZefraManager::WWWServe(), true, std::move(tracker)},
        std::move(bytes));
}

}  // namespace

bool ResourceCheck::IsErrorWebRequest(const HttpRequest& request) {
    if (request.Error().empty()) return false;
    Log::Error(request.Url() + ":网络连接失败-" + request.Error());
    return true;
}

NormalFile ResourceCheck::CreateMicroFile(const std::string& md5) {
    return {.fileName = PackageFiles::kMicroArchive,
            .FileType = NormalFile::kArchive,
            .md5 = md5,
            .resType = ".zip"};
}

ResourceCheck::ResourceCheck(BundleManager& manager, std::shared_ptr<LoadPercent> tracker,
                             BundleAskCall answerer)
    : m_manager(manager), m_tracker(std::move(tracker)), m_answerer(std::move(answerer)) {}

Routine ResourceCheck::Run() {
    // An update that a crash cut short as it moved in is put back before anything installed is read.
    Log::Guard([] { UpdateStage::RecoverAll(); });
    ZefraApp& launches = m_manager.mAppVersion = ZefraApp();
    launches.ReadFile();
    ++launches.appTimes;
    m_tracker->SetKD("Initialize_Resources", "");
    m_tracker->Reset("");

    if (!m_manager.mBundleConfig) {
        co_await ReadShipped();
        if (!m_shipped.Config) {
            Log::Info(fmt::format("<color=#660000>{}</color>", kNoShippedConfig));
            co_return;
        }
        ReadLocal();
        const std::shared_ptr<StreamConfig> installed = m_local ? m_local : m_shipped.Config;
        co_await Ask(AskType::None, AskState::Start, m_shipped.Config, installed);
        co_await InstallMicro();
        if (!m_local) co_await CopyShipped();
        m_manager.mNewStreamConfig = installed;
        if (m_manager.ConfigTime >= 0) co_await ReadServer();
        if (m_local && m_server.Config && m_local->versionId < m_server.Config->versionId)
            co_await HotUpdate();
        ReadBundleMap();
    }

    // A full disk must not keep the player out of a game that is installed.
    Log::Guard([&launches] { launches.SaveFile(); });
    m_manager._isLoadComplete = true;
    co_await Ask(AskType::None, AskState::Success, m_manager.mNewStreamConfig, m_manager.mNewStreamConfig);
    co_await NextFrame();
}

ResourceCheck::Fetched ResourceCheck::Decode(const HttpRequest& request) const {
    auto config = PackageFiles::Decode<StreamConfig>(request.Body(), request.Url(), m_tracker.get());
    if (!config) return {};
    return {std::move(config), request.Body()};
}

Task<bool> ResourceCheck::Ask(AskType type, AskState state, std::shared_ptr<StreamConfig> lastConfig,
                              std::shared_ptr<StreamConfig> newConfig) {
    const auto ask = std::make_shared<AskBundle>(type, state);
    m_answerer(lastConfig, newConfig, ask);
    co_await ask->WaitAsk();
    co_return ask->Result() != AskResult::Jump;
}

Routine ResourceCheck::ReadShipped() {
    HttpOptions options;
    options.Url = ZefraManager::STREAMINGPATH() + PackageFiles::kStreamConfig;
    options.IsLocalFile = true;
    options.MostBodyBytes = ZefraManager::Setup().MostBytesInMemory;
    const HttpRequest request(std::move(options));
    co_await request.WaitUntilDone();
    if (request.Error().empty()) m_shipped = Decode(request);
}

void ResourceCheck::ReadLocal() {
    m_local = PackageFiles::Read<StreamConfig>(PackageFiles::kLocalConfig, m_tracker.get());
    if (!m_local || m_local->versionId >= m_shipped.Config->versionId) return;

    Log::Info("替换安装,为新包,清空缓存");
    Log::Guard([] { ZefraManager::DeletFile(ZefraManager::NOFILEASSETBUNDLE()); });
    ZefraManager::Setup().NewPackCall();
    Log::Guard([] { DynamicDown().SaveFile(); });
    m_local = nullptr;
}

Routine ResourceCheck::InstallMicro() {
    const std::string& wanted = m_shipped.Config->microMD5;
    if (wanted.empty() || (m_local && m_manager.mAppVersion.microMD5 == wanted)) co_return;

    const bool isInstalled = co_await TryToInstallMicro();
    if (isInstalled) co_return;
    Log::Error("微端存在，但是下载失败,无法进入");
    for (;;) co_await WaitSeconds(kHaltInterval);
}

Task<bool> ResourceCheck::TryToInstallMicro() {
    const std::shared_ptr<StreamConfig> shipped = m_shipped.Config;
    if (ZefraManager::WWWServe().empty()) co_return false;
    if (m_manager.mAppVersion.microMD5 != shipped->microMD5) {
        co_await Ask(AskType::Micro, AskState::Start, shipped, shipped);
    }

    const std::shared_ptr<LoadPercent> branch = m_tracker->CreateBranch(1, true);
    const std::string archive = ZefraManager::WRPath() + PackageFiles::kMicroArchive;
    for (;;) {
        if (shipped->IsBackDownMicro && !PackageFiles::HasDigest(archive, shipped->microMD5)) {
            PrepareBackgroundMicro();
            co_return true;
        }
        Routine install = FetchFromServer(MicroConfig(), nullptr, branch, std::nullopt);
        co_await install;
        if (m_tracker->ErrorNum() == 0) break;

        const bool triesAgain = co_await Ask(AskType::Micro, AskState::Error, shipped, shipped);
        if (!triesAgain) co_return false;
        branch->Clear();
        m_tracker->Clear();
    }
    SaveInstalledMicro(shipped->microMD5);
    m_tracker->Reset("");
    co_await Ask(AskType::Micro, AskState::Success, shipped, shipped);
    co_return true;
}

std::shared_ptr<StreamConfig> ResourceCheck::MicroConfig() const {
    auto config = std::make_shared<StreamConfig>();
    config->IsOverWrite = false;
    config->DelectZip = false;
    config->zipSize = m_shipped.Config->zipSize;
    config->IsCache = m_manager.mAppVersion.microMD5 == m_shipped.Config->microMD5;
    config->fileDatas.push_back(CreateMicroFile(m_shipped.Config->microMD5));
    return config;
}

void ResourceCheck::PrepareBackgroundMicro() {
    m_manager.mHaveBackDown = true;
    m_tracker->Reset("");

    const auto handle = std::make_shared<BackStreamDown>();
    handle->downConfig = MicroConfig();
    handle->loadPercent = std::make_shared<LoadPercent>();
    // Its bundles went with the old package. If it still counted as installed and this run ended early, no
    // later one would fetch it.
    if (handle->downConfig->IsCache) SaveInstalledMicro("");
    handle->timer =
        std::make_shared<Timer_Coroutine>(InstallInBackground(handle, m_shipped.Config->microMD5));
    handle->timer->PauseTimer(true);
    TimerController::SetYieldTimer(handle->timer);

    const auto ask = std::make_shared<AskBundle>(AskType::Micro, AskState::Back);
    ask->data = handle;
    m_answerer(m_shipped.Config, m_shipped.Config, ask);
}

Routine ResourceCheck::InstallInBackground(std::shared_ptr<BackStreamDown> handle, std::string md5) {
    const std::shared_ptr<LoadPercent> tracker = handle->loadPercent;
    Routine install = FetchFromServer(handle->downConfig, nullptr, tracker, std::nullopt);
    co_await install;
    if (tracker->ErrorNum() > 0) {
        Log::Error("微端异步下载失败：" + tracker->ErrorDec());
        handle->SentComplete();
        co_return;
    }
    SaveInstalledMicro(md5);
    tracker->SetKD("RepairBundle", "");
    tracker->Reset("");
    Timer_Coroutine::SetTimer(BundleManager::instance()._RepairBundle(tracker),
                              [handle](Timer_Coroutine&) { handle->SentComplete(); });
}

void ResourceCheck::SaveInstalledMicro(const std::string& md5) {
    ZefraApp& launches = BundleManager::instance().mAppVersion;
    launches.microMD5 = md5;
    Log::Guard([&] { launches.SaveFile(); });
}

Routine ResourceCheck::CopyShipped() {
    AssetBundle::ClearCache();
    CopyOrder order;
    order.bundleData = m_shipped.Config;
    order.curAassetBuldlePath = ZefraManager::STREAMINGPATH();
    order.loadPercent = m_tracker->CreateBranch(1, true);
    Routine copy = FileCopyJob::_UpdateBundle(std::move(order), m_shipped.Bytes);
    co_await copy;
    if (m_tracker->ErrorNum() == 0) m_local = m_shipped.Config;
}

Routine ResourceCheck::ReadServer() {
    bool isWanted = co_await Ask(AskType::Configure, AskState::Start, m_local, nullptr);
    if (ZefraManager::WWWServe().empty() || FEConfigure::mIsNoPack()) co_return;

    HttpOptions options;
    options.Url =
        ZefraManager::WWWServe() + PackageFiles::kStreamConfig + BundleManager::_GetHttpHeadVersion();
    options.TimeoutSeconds = m_manager.ConfigTime;
    options.MostBodyBytes = ZefraManager::Setup().MostBytesInMemory;
    while (isWanted) {
        {
            const HttpRequest request(options);
            co_await request.WaitUntilDone();
            if (!IsErrorWebRequest(request)) m_server = Decode(request);
        }
        if (m_server.Config) {
            co_await Ask(AskType::Configure, AskState::Success, m_local, m_server.Config);
            co_return;
        }
        isWanted = co_await Ask(AskType::Configure, AskState::Error, m_local, nullptr);
    }
}

Routine ResourceCheck::HotUpdate() {
    bool isWanted = co_await Ask(AskType::ResFrame, AskState::Start, m_local, m_server.Config);
    while (isWanted) {
        m_tracker->Reset("");
        Routine update =
            FetchFromServer(m_server.Config, m_local, m_tracker->CreateBranch(1, true), m_server.Bytes);
        co_await update;
        if (m_tracker->ErrorNum() == 0) {
            m_manager.mNewStreamConfig = m_server.Config;
            co_return;
        }
        isWanted = co_await Ask(AskType::ResFrame, AskState::Error, m_local, m_server.Config);
        if (isWanted) m_tracker->Clear();
    }
}

void ResourceCheck::ReadBundleMap() {
    const auto map = m_manager.mBundleConfig =
        PackageFiles::Read<BundleConfig>(PackageFiles::kBundleMap, m_tracker.get());
    if (!map) {
        Log::Info("MyAssetbundleConfig<color=#660000>文件加载失败,只能运行不打包模式</color>");
        return;
    }
    const StreamConfig& shipped = *m_shipped.Config;
    const bool isUpdated = shipped.versionId < map->versionId;
    map->legacyPackFile =
        isUpdated ? PackageFiles::Read<LegacyPackFile>(PackageFiles::kLegacyList, m_tracker.get()) : nullptr;
    for (const std::string& name : shipped.microsFiles) {
        if (!map->legacyPackFile) map->legacyPackFile = std::make_shared<LegacyPackFile>();
        map->legacyPackFile->Bundles[name] = 0;
    }
    if (shipped.IsBigNetPack()) {
        for (const BigNetConfig::FileData& file : shipped.BigNetConfig->Files) map->SetBigNetDownFile(file);
    }
    if (shipped.IsNetPack()) FindOnDemandBundles();
    m_manager.UpdateNetConfig(m_tracker.get());
}

void ResourceCheck::FindOnDemandBundles() {
    BundleConfig& map = *m_manager.mBundleConfig;
    DynamicDown& record = m_manager.mDynamicDowns = DynamicDown();
    record.ReadFile();
    if (record.VersionId < map.versionId) {
        record.Clear();
        record.VersionId = map.versionId;
    }

    // Digests are slow to take, so the first bundle that is missing ends the testing.
    bool keepsTesting = true;
    for (const std::string& name : m_shipped.Config->NetConfig->Files) {
        bool isPresent = record.IsAndDown(name);
        if (!isPresent && keepsTesting) {
            const std::string md5 = m_manager.GetFileMd5(PackageFiles::kBundleFolder + name);
            isPresent = keepsTesting = m_manager.IsInstalled(name, md5);
        }
        map.SetCachePackFile(name, isPresent ? BundleConfig::LoadType::Cache : BundleConfig::LoadType::Net);
    }
}

}  // namespace Kesmer
