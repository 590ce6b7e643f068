#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/bundles/StreamConfig.h"
#include "platform/core/routines/Task.h"
#include "platform/storage/ZipArchive.h"

namespace Kesmer {

class FDownloader;
class LoadPercent;
class UpdateStage;

// What all jobs of one batch share.
struct CopyOrder {
    // The configuration to apply, and the one applied last if there is one.
    std::shared_ptr<StreamConfig> bundleData;
    std::shared_ptr<StreamConfig> locatData;
    // The address of the source, ending in a slash.
    std::string curAassetBuldlePath;
    bool isServer = false;
    // The outcome is its error count.
    std::shared_ptr<LoadPercent> loadPercent;
    // Made by the batch.
    std::shared_ptr<UpdateStage> stage;
};

// Brings one file of a package into the batch's stage, unless its digest is the one applied last, and keeps
// it there only if it has its digest. An archive is then checked against the bounds of what it may unpack to
// and unzipped by the host into the stage, and what it unpacked is checked against its directory; when any of
// that fails, the job reports it, naming the archive, and never ends.
class FileCopyJob {
public:
    // Runs a job for each listed file. If none fails, everything they staged is moved in, and `bytes` become
    // the configuration applied last; otherwise nothing of the installed version changes, and an update that
    // is cut short is made again. A configuration with a bad name in it is not applied at all.
    static platform::Routine _UpdateBundle(CopyOrder order, std::optional<std::string> bytes);

private:
    static platform::Routine _CopyFileResoures(NormalFile file, CopyOrder order);

    FileCopyJob(NormalFile file, CopyOrder order);

    platform::Routine Run();
    platform::Routine Fetch();
    platform::Routine DownloadArchive();
    platform::Routine WatchDownload(const FDownloader* downloader);
    bool TestDigest(const std::string& stagingFile);
    platform::Routine Unzip(std::string archive);
    std::vector<platform::ZipArchive::Entry> CheckArchive(const std::string& archive);
    void StageUnpacked(const std::vector<platform::ZipArchive::Entry>& files, const std::string& folder);
    void Fail(const std::string& error);
    void FailToCopy(const std::string& reason);

    NormalFile m_file;
    CopyOrder m_order;
    LoadPercent& m_tracker;
    std::string m_md5;
    std::string m_target;
    std::string m_staged;
    bool m_hasFailed = false;
};

}  // namespace Kesmer
