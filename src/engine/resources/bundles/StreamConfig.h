#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// One file of a package.
struct NormalFile {
    static void Describe(platform::TypeBuilder<NormalFile>& type);

    // The kinds below an archive are listed but never copied.
    static constexpr int kArchive = 2;
    static constexpr int kPlain = 3;

    // Its folder and its whole path, both below the writable folder and below the source.
    std::string path;
    std::string fileName;
    int FileType = 0;
    std::string md5;
    std::string resType;
};

// The digests of a list of files by name. It is filled once, and does not see files that are listed later.
class DigestIndex {
public:
    void FillIfEmpty(const std::vector<NormalFile>& files);
    // "" for a name that is not listed.
    std::string Find(const std::string& fileName) const;

private:
    std::unordered_map<std::string, std::string> m_digests;
};

// The bundles that are fetched on demand.
struct NetFileConfig {
    static void Describe(platform::TypeBuilder<NetFileConfig>& type);

    std::string GetMd5(const std::string& fileName);

    int VersionId = 0;
    // Bundle names, and the same bundles as files with their digests.
    std::vector<std::string> Files;
    std::vector<NormalFile> StreamFiles;

private:
    DigestIndex m_NormalFiles;
};

// The large bundles, which are checked against their digest before every load.
struct BigNetConfig {
    struct FileData {
        static void Describe(platform::TypeBuilder<FileData>& type);

        std::string fileName;
    };

    static void Describe(platform::TypeBuilder<BigNetConfig>& type);

    std::vector<FileData> Files;
};

// The whole file set of one version of the package, as the build tool describes it in "FStreamingAssets".
struct StreamConfig {
    using NormalFile = Kesmer::NormalFile;

    static void Describe(platform::TypeBuilder<StreamConfig>& type);

    void Init() { mFileDic.FillIfEmpty(fileDatas); }
    std::string GetMd5(const std::string& fileName);
    bool IsNetPack() const { return NetConfig && !NetConfig->Files.empty(); }
    bool IsBigNetPack() const { return BigNetConfig && !BigNetConfig->Files.empty(); }

    // Whether unzipping may replace existing files.
    bool IsOverWrite = true;
    // Whether the micro client may be fetched in the background.
    bool IsBackDownMicro = false;
    int versionId = 0;
    // The digest of the micro-client archive; empty when the package has none.
    std::string microMD5;
    bool IsCache = false;
    // False keeps an archive after unzipping it, and makes its download resumable.
    bool DelectZip = true;
    // The size of the micro-client archive in KB, and the bundles it brings.
    std::int64_t zipSize = 0;
    std::vector<std::string> microsFiles;
    std::vector<NormalFile> fileDatas;
    std::shared_ptr<NetFileConfig> NetConfig;
    std::shared_ptr<Kesmer::BigNetConfig> BigNetConfig;

private:
    DigestIndex mFileDic;
};

}  // namespace Kesmer
