#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/resources/bundles/StreamConfig.h"
#include "platform/core/routines/Task.h"

namespace Kesmer {

class FDownloader;
class LoadPercent;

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
};

// Brings one file of a package into the writable folder, unless its digest is the one applied last. The file
// is staged beside its place and replaces the installed one only if it has its digest. An archive is then
// unzipped by the host; when that fails, the job reports it and never ends.
class FileCopyJob {
public:
    // Runs a job for each listed file. If none fails, `bytes` become the configuration applied last, so an
    // update that is cut short is made again. A configuration with a bad name in it is not applied at all.
    static platform::Routine _UpdateBundle(CopyOrder order, std::optional<std::string> bytes);

private:
    static platform::Routine _CopyFileResoures(NormalFile file, CopyOrder order);

    FileCopyJob(NormalFile file, CopyOrder order);

    platform::Routine Run();
    platform::Routine Fetch();
    platform::Routine DownloadArchive();
    platform::Routine WatchDownload(const FDownloader* downloader);
    bool TestDigest(const std::string& stagingFile);
    platform::Routine Unzip();
    void Fail(const std::string& error);
    void FailToCopy(const std::string& reason);

    NormalFile m_file;
    CopyOrder m_order;
    LoadPercent& m_tracker;
    std::string m_md5;
    std::string m_target;
    bool m_hasFailed = false;
};

}  // namespace Kesmer
