/*
 * Starts the check of the installed package and fetches on-demand bundles. A bundle is downloaded
 * into the staging folder, compared with its listed digest and then copied into the bundle folder,
 * so that an unfinished download never lies where bundles are loaded from. `FetchOnDemand` runs
 * these steps under a lock on the bundle's name, and `GetFileMd5` supplies the digest from the two
 * configurations. The folders and the address are worked out once and then kept.
 */
#include "engine/resources/bundles/BundleManager.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/AskBundle.h"
#include "engine/resources/bundles/PackageFiles.h"
#include "engine/resources/bundles/ResourceCheck.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/download/FDownloader.h"
#include "engine/resources/files/FEPath.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"

namespace Kesmer {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOnDemandFolder = "NETAssetbundle";
constexpr std::string_view kUpdateFolder = "UpdateBundle";

template <class Enum>
std::string_view EnumName(Enum value) {
    for (const auto& [name, number] : TypeOf<Enum>().Enumerators) {
        if (number == static_cast<int>(value)) return name;
    }
    // A value without an enumerator gives an empty name, so that logging cannot fail on it.
    return {};
}

std::string InUpdateFolder(std::string address) {
    // Replaces each occurrence in the address, not just the folder before the bundle name. The
    // loop ends because every replacement shortens the text.
    for (std::size_t at = 0; (at = address.find(kOnDemandFolder, at)) != std::string::npos;) {
        address.replace(at, kOnDemandFolder.size(), kUpdateFolder);
    }
    return address;
}

}  // namespace

Routine BundleManager::CopyStreamingAsset(std::shared_ptr<LoadPercent> loadPercent, BundleAskCall askResult) {
    if (!loadPercent) loadPercent = LoadPercent::GetNonePrecent();
    if (!askResult) askResult = &DefalutBundleAskCall;
    // Lives in this routine's frame, and so for as long as `Run` is awaited.
    ResourceCheck check(*this, std::move(loadPercent), std::move(askResult));
    co_await check.Run();
}

void BundleManager::DefalutBundleAskCall(std::shared_ptr<StreamConfig>, std::shared_ptr<StreamConfig>,
                                         std::shared_ptr<AskBundle> data) {
    Log::Info(
        fmt::format("{}-{}_{}", EnumName(data->a_state), EnumName(data->a_type), EnumName(data->Result())));
    // A failed `Configure` step is given up, since `Continue` would ask the server again. Any
    // other ask, such as `Micro` with `Error`, gets `Continue`, and so another try.
    const bool isServerMissing = data->a_type == AskType::Configure && data->a_state == AskState::Error;
    data->SetTag(isServerMissing ? AskResult::Jump : AskResult::Continue);
}

std::vector<std::string> BundleManager::UpdateNetConfig(LoadPercent* tracker) {
    const auto config = PackageFiles::Read<NetFileConfig>(PackageFiles::kNetList, tracker);
    // The list has to be strictly newer: with the map at version 5, a list of version 5 is ignored
    // and one of version 6 is taken. An empty result can thus mean that no list was taken up as
    // well as that nothing is outdated.
    if (!config || !mBundleConfig || mBundleConfig->versionId >= config->VersionId) return {};

    // Has to be set before the loop, where `GetFileMd5` looks up the digests in it.
    mNetConfig = config;
    std::vector<std::string> outdated;
    for (const NormalFile& file : config->StreamFiles) {
        const std::string name = PackageFiles::BundleNameOf(file.fileName);
        const std::string md5 = GetFileMd5(file.fileName);
        if (PackageFiles::HasDigest(IntellectOutPath() + name, md5)) {
            mBundleConfig->SetNetFile(name);
        } else {
            outdated.push_back(name);
        }
    }
    return outdated;
}

std::string BundleManager::GetFileMd5(const std::string& fileName) {
    // The on-demand list goes before the configuration in force, which is asked only when the list
    // is absent or has no digest for the file.
    const std::string newer = mNetConfig ? mNetConfig->GetMd5(fileName) : "";
    return newer.empty() && mNewStreamConfig ? mNewStreamConfig->GetMd5(fileName) : newer;
}

const std::string& BundleManager::IntellectOutPath() {
    if (m_IntellectOutPath.empty()) m_IntellectOutPath = BundleConfig::PersistentBundle_Path();
    return m_IntellectOutPath;
}

const std::string& BundleManager::CachePath() {
    if (m_CacheDownPath.empty()) m_CacheDownPath = ZefraManager::WRPath() + "NetDown/";
    return m_CacheDownPath;
}

const std::string& BundleManager::IntellectUrl() {
    if (m_IntellectUrl.empty())
        m_IntellectUrl = fmt::format("{}{}/", ZefraManager::WWWServe(), kOnDemandFolder);
    return m_IntellectUrl;
}

Routine BundleManager::BundleNetworkDown(std::string bundleName, std::shared_ptr<LoadPercent> percent,
                                         int timeOut, bool isUpdate, bool isMd5) {
    // A refused name ends the routine without an exception; the tracker is passed along for the
    // report.
    if (!PackageFiles::Check(bundleName, "", percent.get())) co_return;
    co_await FetchOnDemand(std::move(bundleName), std::move(percent), timeOut, isUpdate, isMd5);
}

Routine BundleManager::FetchOnDemand(std::string bundleName, std::shared_ptr<LoadPercent> percent,
                                     int timeOut, bool isUpdate, bool isMd5) {
    // Nothing may be awaited between the end of this wait and `hold`, or another routine could
    // take the name in the gap. The digest is read after the wait, so a list taken up in the
    // meantime counts.
    co_await mLockDownFiles.WaitUntilFree(bundleName);
    const std::string md5 = GetFileMd5(PackageFiles::kBundleFolder + bundleName);
    const NameLocks::Hold hold(mLockDownFiles, bundleName);
    try {
        // A routine that waited for another download of the same bundle usually ends here, as the
        // file is now in place. Next comes the staged copy, and only then the network.
        if (PackageFiles::HasDigest(IntellectOutPath() + bundleName, md5)) {
            Log::Info("文件已经存在,无需下载:" + bundleName);
        } else if (!InstallIfStaged(bundleName, md5)) {
            co_await Download(bundleName, md5, percent, timeOut, isUpdate, isMd5);
        }
    } catch (const std::runtime_error& error) {
        Log::Error(fmt::format("智能下载文件错误{}:{}", bundleName, error.what()));
        if (percent) percent->SetError(error.what());
    }
}

Routine BundleManager::Download(std::string bundleName, std::string md5, std::shared_ptr<LoadPercent> percent,
                                int timeOut, bool isUpdate, bool isMd5) {
    const std::string staged = CachePath() + bundleName;
    // A missing file is no error here.
    fs::remove(staged);
    Log::Info("开始智能下载:" + bundleName);

    const std::string address = IntellectUrl() + bundleName;
    const auto downloader = FDownloader::CreateWebDown(isUpdate ? InUpdateFolder(address) : address, "GET");
    mDownLoaders[bundleName] = downloader;
    // Runs on every way out, including a throw and the destruction of a suspended routine, so
    // `Downloads` does not go on listing a download that has ended. `downloader` is declared
    // earlier and so outlives it.
    const ScopeExit release([&] {
        downloader->Clear();
        mDownLoaders.erase(bundleName);
    });
    downloader->Timeout = timeOut;
    if (isMd5) downloader->Md5Tag = md5;
    downloader->SetFilePath(staged);
    co_await downloader->Send();
    if (!downloader->Error().empty()) throw std::runtime_error(downloader->Error());

    if (!md5.empty() && !PackageFiles::HasDigest(staged, md5)) {
        fs::remove(staged);
        // Ends normally after the report instead of throwing, so the handler in `FetchOnDemand`
        // does not report the mismatch a second time.
        PackageFiles::Report(bundleName + "Md5码不一致", percent.get());
        co_return;
    }
    // The staged file stays, so `InstallIfStaged` can restore the bundle later without the
    // network.
    FEPath::Copy(staged, IntellectOutPath() + bundleName);
    Log::Info("智能下载成功:" + bundleName);
    if (ZefraManager::Setup().BundleDownCall && percent) {
        co_await NextFrame();
        // Called for downloads with a tracker only, a frame after the copy. The name is still
        // locked then and `Downloads` still lists the bundle, as both are released when the
        // routines end.
        ZefraManager::Setup().BundleDownCall(bundleName);
    }
}

bool BundleManager::CheckAndCopyFile(const std::string& bundleName, const std::string& md5) {
    // The name is checked first, so a refused one never becomes part of a path.
    return PackageFiles::Check(bundleName, md5, nullptr) && IsInstalled(bundleName, md5);
}

bool BundleManager::IsInstalled(const std::string& bundleName, const std::string& md5) {
    const std::string target = IntellectOutPath() + bundleName;
    // Changes only once the whole test has run, so a file error on the way leaves the answer at
    // false.
    bool isPresent = false;
    Log::Guard([&] {
        isPresent = md5.empty() ? fs::is_regular_file(target)
                                : PackageFiles::HasDigest(target, md5) || InstallIfStaged(bundleName, md5);
    });
    return isPresent;
}

bool BundleManager::InstallIfStaged(const std::string& bundleName, const std::string& md5) {
    const std::string staged = CachePath() + bundleName;
    // Compared before the copy, so that a partial or outdated staged file does not replace the
    // installed one.
    if (!PackageFiles::HasDigest(staged, md5)) return false;
    FEPath::Copy(staged, IntellectOutPath() + bundleName);
    Log::Info("缓存存在,直接拷贝:" + bundleName);
    return true;
}

}  // namespace Kesmer
