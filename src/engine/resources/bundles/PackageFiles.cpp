#include "engine/resources/bundles/PackageFiles.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>

#include "engine/resources/bundles/BundleConfig.h"
#include "engine/resources/bundles/StreamConfig.h"
#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/files/FSaveHandle.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/bundles/AssetBundleManifest.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Kesmer {

using namespace platform;

namespace {
constexpr const char* kBadName = "文件名不合法:";
}

std::string PackageFiles::Below(const std::string& folder, const std::string& name) {
    if (!StaysInsideFolder(name)) throw std::runtime_error(kBadName + name);
    return folder + name;
}

bool PackageFiles::Check(const std::string& name, const std::string& md5, LoadPercent* tracker) {
    if (!StaysInsideFolder(name)) {
        Report(kBadName + name, tracker);
        return false;
    }
    if (md5.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        Report(name + "MD5码不合法:" + md5, tracker);
        return false;
    }
    return true;
}

std::string PackageFiles::BundleNameOf(const std::string& fileName) {
    const std::size_t word = fileName.find("FAssetbundle");
    if (word == std::string::npos) return fileName;
    return fileName.substr(std::min(word + std::string_view(kBundleFolder).size(), fileName.size()));
}

bool PackageFiles::IsSound(const StreamConfig& config, LoadPercent* tracker) {
    const auto isSound = [tracker](const NormalFile& file) {
        return Check(file.path, "", tracker) && Check(file.fileName, file.md5, tracker);
    };
    const auto isName = [tracker](const std::string& name) { return Check(name, "", tracker); };
    const auto isBigName = [tracker](const BigNetConfig::FileData& file) {
        return Check(file.fileName, "", tracker);
    };
    return Check(kMicroArchive, config.microMD5, tracker) && std::ranges::all_of(config.fileDatas, isSound) &&
           std::ranges::all_of(config.microsFiles, isName) &&
           (!config.NetConfig || IsSound(*config.NetConfig, tracker)) &&
           (!config.BigNetConfig || std::ranges::all_of(config.BigNetConfig->Files, isBigName));
}

bool PackageFiles::IsSound(const NetFileConfig& config, LoadPercent* tracker) {
    // A listed file is fetched under its whole name and kept under its bundle name.
    const auto isSound = [tracker](const NormalFile& file) {
        return Check(file.path, "", tracker) && Check(file.fileName, file.md5, tracker) &&
               Check(BundleNameOf(file.fileName), "", tracker);
    };
    const auto isName = [tracker](const std::string& name) { return Check(name, "", tracker); };
    return std::ranges::all_of(config.Files, isName) && std::ranges::all_of(config.StreamFiles, isSound);
}

// Its stored legacy list is not checked: it is dropped as the map is taken up.
bool PackageFiles::IsSound(const BundleConfig& config, LoadPercent* tracker) {
    for (const auto& [path, folder] : config.pathBundles) {
        for (const auto& [name, asset] : folder.fileBundles) {
            if (!Check(asset.bundleFile, "", tracker)) return false;
        }
    }
    return true;
}

bool PackageFiles::IsSound(const LegacyPackFile& config, LoadPercent* tracker) {
    const auto isName = [tracker](const auto& entry) { return Check(entry.first, "", tracker); };
    return std::ranges::all_of(config.Bundles, isName) && std::ranges::all_of(config.Files, isName);
}

bool PackageFiles::IsSound(const AssetBundleManifest& manifest, LoadPercent* tracker) {
    const auto isName = [tracker](const std::string& name) { return Check(name, "", tracker); };
    for (const auto& [bundle, dependencies] : manifest.Dependencies) {
        if (!isName(bundle) || !std::ranges::all_of(dependencies, isName)) return false;
    }
    return true;
}

void PackageFiles::Report(const std::string& error, LoadPercent* tracker) {
    Log::Error(error);
    if (tracker) tracker->SetError(error);
}

bool PackageFiles::HasDigest(const std::string& path, const std::string& md5) {
    try {
        return !md5.empty() && ZefraManager::GetMD5HashFromFile(path) == md5;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return false;
    }
}

bool PackageFiles::ReadInto(ObjectRef record, const std::string& fileName) {
    const std::int64_t most = ZefraManager::Setup().MostBytesInMemory;
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(ZefraManager::WRPath() + fileName, missing);
    if (!missing && size > static_cast<std::uintmax_t>(most)) {
        Log::Error(fmt::format("{}:文件加载失败:有{}字节,超过上限{}字节", fileName, size, most));
        return false;
    }
    const FSaveHandle handle = FSaveHandle::Create(fileName, FFilePath::FP_Cache, FOpenType::OT_ReadWrite);
    try {
        if (handle.IsLoad()) handle.FromObject(record);
        return handle.IsLoad();
    } catch (const SerializeError& error) {
        Log::Error(fileName + ":文件加载失败:" + error.what());
        return false;
    }
}

bool PackageFiles::DecodeInto(ObjectRef record, std::string_view bytes, const std::string& source) {
    try {
        FSaveHandle container = FSaveHandle::Create("", FFilePath::FP_Cache, FOpenType::OT_Write);
        container.SetBytes(bytes);
        container.FromObject(record);
        return true;
    } catch (const SerializeError& error) {
        Log::Error(source + ":文件加载失败:" + error.what());
        return false;
    }
}

}  // namespace Kesmer
