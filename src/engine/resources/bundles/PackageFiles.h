#pragma once

#include <memory>
#include <string>

#include "engine/serialize/ObjectRef.h"

namespace Kesmer {

class LoadPercent;

// The names of a package's files, and the checks on the names that its configurations bring. Those come from
// a server, so none may become part of a path unchecked.
class PackageFiles {
public:
    // In the shipped package and on the server; and the copy of the one that was applied last.
    static constexpr const char* kStreamConfig = "FStreamingAssets";
    static constexpr const char* kLocalConfig = "FStreamingAssets_Loca";

    static constexpr const char* kBundleFolder = "FAssetbundle/";
    static constexpr const char* kBundleMap = "FAssetbundle/MyAssetbundleConfig";
    static constexpr const char* kLegacyList = "FAssetbundle/Cache_File";
    static constexpr const char* kNetList = "FAssetbundle/NET_File";
    static constexpr const char* kManifestBundle = "FAssetbundle/FAssetbundle";
    static constexpr const char* kMicroArchive = "MicroBundle.zip";

    // `folder` + `name`. Throws `std::runtime_error` for a name that is absolute or leaves the folder.
    static std::string Below(const std::string& folder, const std::string& name);
    // Whether `Below` would take the name, and the digest can go into a file name. A refusal is reported.
    static bool Check(const std::string& name, const std::string& md5, LoadPercent* tracker);
    // Logs the error, and counts it on the tracker if there is one.
    static void Report(const std::string& error, LoadPercent* tracker);

    // False for a file that is missing or cannot be read, whatever the digest.
    static bool HasDigest(const std::string& path, const std::string& md5);

    // The record in a container of the writable folder; null when that is missing or malformed.
    template <class Record>
    static std::shared_ptr<Record> Read(const std::string& fileName) {
        auto record = std::make_shared<Record>();
        return ReadInto(record, fileName) ? record : nullptr;
    }

private:
    static bool ReadInto(ObjectRef record, const std::string& fileName);
};

}  // namespace Kesmer
