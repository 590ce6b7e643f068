/*
 * Applies a configuration to the installation through a stage: _UpdateBundle starts a job per
 * file, each job puts its verified file, or what an archive unpacks to, into the shared
 * UpdateStage, and ConcludeBatch commits the stage once the jobs have ended. The jobs share one
 * LoadPercent, both for progress and as the record of failure: an error there keeps further
 * archives from being unzipped and the stage from being committed. The stage must be in the order
 * before a job is made, as each job copies the order.
 */
#include "engine/resources/bundles/FileCopyJob.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/ArchiveCheck.h"
#include "engine/resources/bundles/BundleManager.h"
#include "engine/resources/bundles/PackageFiles.h"
#include "engine/resources/bundles/UpdateStage.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/diagnostics/ScriptsTime.h"
#include "engine/resources/download/FDownloader.h"
#include "engine/resources/files/FEPath.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/timers/Timer_Mix.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/core/Log.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/text/NumberText.h"
#include "platform/net/HttpRequest.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr float kPollInterval = 0.3f;
constexpr int kMostTries = 20;
constexpr float kRetryPause = 3;
// A failed try that leaves no more than this has made no headway.
constexpr std::int64_t kNoHeadway = 1024;

bool IsCopied(const NormalFile& file) {
    return file.FileType >= NormalFile::kArchive;
}

void ConcludeBatch(const CopyOrder& order, const std::optional<std::string>& bytes) {
    LoadPercent& tracker = *order.loadPercent;
    try {
        if (tracker.ErrorNum() == 0) order.stage->Commit(*order.bundleData, bytes);
    } catch (const std::runtime_error& error) {
        PackageFiles::Report(error.what(), &tracker);
    }
    if (tracker.ErrorNum() > 0) {
        PackageFiles::Report("下载,拷贝文件出错了", &tracker);
    } else {
        ScriptsTime::_Debug("全部拷贝成功");
    }
    tracker.Over("", 0, "");
}

// As in "(5.0/20.1M)25%".
std::string ProgressText(const FDownloader& downloader, std::int64_t totalKilobytes) {
    // 5242880 bytes and a total of 20480 kilobytes give 5.0 and 20.0 + 0.1 = 20.1. The percentage
    // comes from Progress() instead and is cut to a whole number: 0.259 shows as 25%.
    return fmt::format("({}/{}M){}%",
                       NumberText::WriteFixed(static_cast<double>(downloader.DowningLength()) / 1048576, 1),
                       NumberText::WriteFixed(static_cast<double>(totalKilobytes) / 1024 + 0.1, 1),
                       static_cast<int>(downloader.Progress() * 100));
}

// False once the worker is done.
bool FollowWorker(LoadPercent& worker, LoadPercent& tracker) {
    // The worker reports from another thread; one lock over all the reads keeps `pre`, `dec` and
    // the end state from the same moment.
    const std::scoped_lock lock(worker.Lock);
    tracker.GoOn(worker.GetPercent().pre, worker.GetPercent().dec);
    return !worker.IsOver();
}

}  // namespace

Routine FileCopyJob::_UpdateBundle(CopyOrder order, std::optional<std::string> bytes) {
    ScriptsTime::_Debug("开始拷贝StreamingAssets文件");
    const std::vector<NormalFile>& files = order.bundleData->fileDatas;
    order.loadPercent->SetTimece(std::ssize(files));
    order.stage = std::make_shared<UpdateStage>(bytes ? UpdateStage::kUpdate : UpdateStage::kMicro);
    try {
        order.stage->Prepare();
    } catch (const std::runtime_error& error) {
        PackageFiles::Report(error.what(), order.loadPercent.get());
    }

    const auto batch = std::make_shared<Timer_Mix>(BundleManager::instance().MaxThread);
    // Two jobs for a file that is listed twice would share its staging file.
    std::set<std::string> taken;
    for (const NormalFile& file : files) {
        // The name is taken only for a file that gets a job, so a skipped listing does not block a
        // later one of the same name.
        if (!IsCopied(file) || !taken.insert(file.fileName).second) continue;
        batch->AddTimer(std::make_shared<Timer_Coroutine>(_CopyFileResoures(file, order)));
    }
    co_await batch->WaitPlay();
    ConcludeBatch(order, bytes);
    co_await NextFrame();
}

Routine FileCopyJob::_CopyFileResoures(NormalFile file, CopyOrder order) {
    // The job lives in this routine's frame, so `this` stays valid while Run is suspended. An
    // exception becomes an error of this file, and the other jobs go on.
    FileCopyJob job(std::move(file), std::move(order));
    try {
        co_await job.Run();
    } catch (const std::exception& error) {
        job.FailToCopy(error.what());
    }
}

// The parameters are moved from, so the later members read m_file and m_order instead; those two
// must stay declared before the rest.
FileCopyJob::FileCopyJob(NormalFile file, CopyOrder order)
    : m_file(std::move(file)),
      m_order(std::move(order)),
      m_tracker(*m_order.loadPercent),
      m_md5(m_order.bundleData->GetMd5(m_file.fileName)),
      m_target(ZefraManager::WRPath() + m_file.fileName),
      m_staged(m_order.stage->FileOf(m_file.fileName)) {}

Routine FileCopyJob::Run() {
    // An empty digest never counts as unchanged, so a file without one is not skipped here.
    if (m_order.locatData && !m_md5.empty() && m_order.locatData->GetMd5(m_file.fileName) == m_md5) co_return;

    const bool isArchive = m_file.FileType == NormalFile::kArchive;
    // An archive that stays after unzipping is unzipped again from where it lies.
    const bool isInstalled = isArchive && PackageFiles::HasDigest(m_target, m_md5);
    if (!isInstalled && !PackageFiles::HasDigest(m_staged, m_md5)) {
        Routine transfer = isArchive && m_order.isServer ? DownloadArchive() : Fetch();
        co_await transfer;
        if (m_hasFailed) co_return;
    }
    // An archive that is to be deleted after unzipping is not handed over for installation itself;
    // only its contents are.
    const bool isKept = !isArchive || !m_order.bundleData->DelectZip;
    if (!isInstalled && isKept) m_order.stage->Add(m_file.fileName, m_staged, m_file.fileName, true);
    // Once another job has failed, the batch will not be committed, so unzipping would be wasted.
    if (isArchive && m_tracker.ErrorNum() == 0) co_await Unzip(isInstalled ? m_target : m_staged);
    if (!m_hasFailed) ScriptsTime::_Debug("拷贝成功" + m_file.fileName);
}

Routine FileCopyJob::Fetch() {
    m_tracker.Reset("");
    FEPath::CreateDirectory(FEPath::GetDirectoryName(m_staged));
    // The data goes to a ".temp" neighbour and gets the name m_staged only after the digest test,
    // so a transfer that was cut short does not pass for a whole file.
    StagingStream staging(m_staged + ".temp", false);
    const ScopeExit leaveNothing([&staging] { staging.Discard(); });

    HttpOptions options;
    options.Url = m_order.curAassetBuldlePath + m_file.fileName;
    options.IsLocalFile = !m_order.isServer;
    // The callback keeps a reference to `staging`, which is declared before `request` and so
    // outlives it.
    options.OnData = [&staging](std::string_view chunk) { staging.Write(chunk); };
    const HttpRequest request(std::move(options));
    co_await request.WaitUntilDone();

    if (!request.Error().empty()) {
        FailToCopy(request.Error());
    } else if (TestDigest(staging.Path())) {
        staging.MoveTo(m_staged);
    }
}

// A download that keeps making headway is tried without limit, one that is stuck gets all its tries, and one
// that brings next to nothing is given up after four.
Routine FileCopyJob::DownloadArchive() {
    const std::string address =
        m_order.curAassetBuldlePath + m_file.fileName + BundleManager::_GetHttpHeadVersion();
    const auto downloader = FDownloader::CreateWebDown(address, "GET");
    const ScopeExit release([&downloader] { downloader->Clear(); });
    if (!m_order.bundleData->DelectZip) downloader->Md5Tag = m_md5;
    downloader->SetFilePath(m_staged);
    // A finished download with a wrong digest sets m_hasFailed through this call, which ends the
    // loop below without another try.
    downloader->Accepts = [this](const std::string& stagingFile) { return TestDigest(stagingFile); };
    m_tracker.SetKD("DownloadPack", "");
    m_tracker.Reset("");

    std::int64_t sizeAtLastFailure = 0;
    // With nothing received, triesLeft is 20, 9, 4, 1 and 0 at the test, which makes four tries.
    // If the first failure leaves 5000 bytes, the count returns to 20, and twenty more failures at
    // 5000 end the loop.
    for (int triesLeft = kMostTries; triesLeft-- > 0;) {
        downloader->Send(DownCall());
        co_await WatchDownload(downloader.get());
        if (downloader->State() == FDownloader::DownState::Success || m_hasFailed) co_return;

        const std::int64_t size = downloader->DowningLength();
        if (!downloader->Error().empty()) {
            Log::Error(fmt::format("FDownloder下载失败:({}){}", size, downloader->Error()));
        }
        if (size > kNoHeadway) {
            // Any size other than the last one counts as headway, a smaller one too.
            if (std::exchange(sizeAtLastFailure, size) != size) triesLeft = kMostTries;
            co_await WaitSeconds(kRetryPause);
        } else {
            triesLeft /= 2;
        }
    }
    Fail("FDownloder下载失败");
}

Routine FileCopyJob::WatchDownload(const FDownloader* downloader) {
    while (downloader->State() == FDownloader::DownState::Wait) {
        if (downloader->TotalLength() > 0) {
            m_tracker.GoOn(downloader->Progress(), ProgressText(*downloader, m_order.bundleData->zipSize));
        }
        co_await WaitSeconds(kPollInterval);
    }
}

// Fails the job itself on a mismatch, so a caller need only stop.
bool FileCopyJob::TestDigest(const std::string& stagingFile) {
    if (PackageFiles::HasDigest(stagingFile, m_md5)) return true;
    Log::Error(m_file.fileName + ":MD5码错误");
    Fail(m_file.fileName + "MD5码错误");
    return false;
}

// Into a folder of the stage, which the host may fill as it likes: only the files that the directory lists,
// each of the size it states, are moved in.
Routine FileCopyJob::Unzip(std::string archive) {
    AssetBundle::ReleaseUnusedAssets();
    m_tracker.Reset("");
    m_tracker.SetKD("Decompression", "");

    // Holds the first failure, and each later step runs only while it is empty. Exceptions that
    // are not a std::runtime_error leave the routine and end in FailToCopy.
    std::string error;
    std::vector<ZipArchive::Entry> files;
    std::string folder;
    try {
        files = CheckArchive(archive);
        folder = m_order.stage->MakeUnpackFolder(m_file.fileName);
    } catch (const std::runtime_error& refusal) {
        error = refusal.what();
    }
    if (error.empty()) {
        const auto worker = std::make_shared<LoadPercent>();
        const std::shared_ptr<ZipThreadData> result = ZefraManager::GetDravel().ThreadUnZip(
            archive, folder, ZefraManager::Setup().ArchivePassword, worker, true);
        ScriptsTime::Begin();
        while (FollowWorker(*worker, m_tracker)) co_await WaitSeconds(kPollInterval);
        error = result->error;
    }
    if (error.empty()) {
        try {
            StageUnpacked(files, folder);
        } catch (const std::runtime_error& refusal) {
            error = refusal.what();
        }
    }
    if (!error.empty()) {
        PackageFiles::Report(error, &m_tracker);
        // The batch keeps waiting for this job, so ConcludeBatch is not reached and nothing is
        // committed.
        for (;;) co_await NextFrame();
    }
    // An archive that was unzipped from m_target belongs to the installation and is left there.
    if (m_order.bundleData->DelectZip && archive == m_staged) std::filesystem::remove(m_staged);
    AssetBundle::ReleaseUnusedAssets();
    ScriptsTime::_Debug("解压:" + m_file.fileName);
}

std::vector<ZipArchive::Entry> FileCopyJob::CheckArchive(const std::string& archive) {
    // The qualified name picks the free function; unqualified, the member of the same name would
    // hide it.
    return Kesmer::CheckArchive(ZipArchive(archive), std::filesystem::file_size(archive),
                                UnpackBounds::For(ZefraManager::Setup(), ZefraManager::WRPath()),
                                m_file.fileName);
}

void FileCopyJob::StageUnpacked(const std::vector<ZipArchive::Entry>& files, const std::string& folder) {
    // For "data/ui.zip" the entry "a/b.txt" is installed as "data/a/b.txt"; an archive outside any
    // folder gives "a/b.txt".
    const std::string place = FEPath::GetDirectoryName(m_file.fileName);
    for (const ZipArchive::Entry& file : files) {
        const std::string staged = folder + file.Name;
        std::error_code missing;
        // On failure file_size returns the largest uintmax_t, which a directory could state as
        // well, so `missing` is tested too, and after the call that sets it.
        if (std::filesystem::file_size(staged, missing) != file.StatedSize || missing) {
            throw std::runtime_error(m_file.fileName + ":解压结果与目录不符:" + file.Name);
        }
        m_order.stage->Add(m_file.fileName, staged, place.empty() ? file.Name : place + "/" + file.Name,
                           m_order.bundleData->IsOverWrite);
    }
}

// m_hasFailed stops this job alone, while the error on the shared tracker counts against the whole
// batch.
void FileCopyJob::Fail(const std::string& error) {
    m_hasFailed = true;
    m_tracker.SetError(error);
}

void FileCopyJob::FailToCopy(const std::string& reason) {
    const std::string error = m_file.fileName + "拷贝错误(Bundle)\n" + reason;
    Log::Error(error);
    Fail(error);
}

}  // namespace Kesmer
