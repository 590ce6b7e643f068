#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/serialize/ObjectRef.h"

namespace platform {
class AssetBundleManifest;
}

namespace Kesmer {

class BundleConfig;
class LoadPercent;
struct LegacyPackFile;
struct NetFileConfig;
struct StreamConfig;

// The names of a package's files, and the check on the names that its configurations bring. Those come from
// a server, so none may become part of a path unchecked: every configuration is checked as a whole where it
// is decoded, from a file, from the network or from the bundle of dependencies, and one with a single bad
// name is refused. What is decoded here is therefore never checked again.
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
    // The part of a file name after "FAssetbundle/", or the whole name when it has none.
    static std::string BundleNameOf(const std::string& fileName);

    // Whether every name and digest of the record passes `Check`; the first that does not is reported.
    static bool IsSound(const StreamConfig& config, LoadPercent* tracker);
    static bool IsSound(const NetFileConfig& config, LoadPercent* tracker);
    static bool IsSound(const BundleConfig& config, LoadPercent* tracker);
    static bool IsSound(const LegacyPackFile& config, LoadPercent* tracker);
    static bool IsSound(const platform::AssetBundleManifest& manifest, LoadPercent* tracker);

    // False for a file that is missing or cannot be read, whatever the digest.
    static bool HasDigest(const std::string& path, const std::string& md5);

    // The record in a container of the writable folder; null when that is missing, malformed or not sound.
    template <class Record>
    static std::shared_ptr<Record> Read(const std::string& fileName, LoadPercent* tracker) {
        auto record = std::make_shared<Record>();
        return ReadInto(record, fileName) && IsSound(*record, tracker) ? record : nullptr;
    }
    // The record in the bytes of a container that came from `source`; null when they are malformed or the
    // record is not sound.
    template <class Record>
    static std::shared_ptr<Record> Decode(std::string_view bytes, const std::string& source,
                                          LoadPercent* tracker) {
        auto record = std::make_shared<Record>();
        return DecodeInto(record, bytes, source) && IsSound(*record, tracker) ? record : nullptr;
    }

private:
    static bool ReadInto(ObjectRef record, const std::string& fileName);
    static bool DecodeInto(ObjectRef record, std::string_view bytes, const std::string& source);
};

}  // namespace Kesmer
