/*
 * Answers where a bundle is to be loaded from, by the marks that others have set on its name, and
 * starts loads from the shipped package or the writable folder. The `Describe` methods list the
 * fields that make up the stored map; the three private maps are not among them, so the marks have
 * to be set anew on each `BundleConfig`.
 */
#include "engine/resources/bundles/BundleConfig.h"

#include <exception>

#include "engine/resources/bundles/PackageFiles.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/bundles/AssetBundle.h"
#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"

namespace Kesmer {

using namespace platform;

void LegacyPackFile::Describe(TypeBuilder<LegacyPackFile>& type) {
    type.Field("Files", &LegacyPackFile::Files).Field("Bundles", &LegacyPackFile::Bundles);
}

void BundleConfig::BundleFileData::Describe(TypeBuilder<BundleFileData>& type) {
    type.Field("bundleFile", &BundleFileData::bundleFile)
        .Field("resFileName", &BundleFileData::resFileName)
        .Field("mIsCache", &BundleFileData::mIsCache);
}

void BundleConfig::PathBundles::Describe(TypeBuilder<PathBundles>& type) {
    type.Field("path", &PathBundles::path)
        .Field("mIsOnly", &PathBundles::mIsOnly)
        .Field("mIsAsync", &PathBundles::mIsAsync)
        .Field("fileBundles", &PathBundles::fileBundles);
}

void BundleConfig::Describe(TypeBuilder<BundleConfig>& type) {
    type.Field("versionId", &BundleConfig::versionId)
        .Field("legacyPackFile", &BundleConfig::legacyPackFile)
        .Field("pathBundles", &BundleConfig::pathBundles);
}

std::string BundleConfig::StreamingBundle_Path() {
    return PathOfFileAddress(ZefraManager::STREAMINGPATH()).value() + PackageFiles::kBundleFolder;
}

std::string BundleConfig::Persistent_Path() {
    return ZefraManager::WRPath();
}

std::string BundleConfig::PersistentBundle_Path() {
    return Persistent_Path() + PackageFiles::kBundleFolder;
}

bool BundleConfig::IsHaveCache(const std::string& name) const {
    // Without a legacy list no name has a preferred copy.
    return legacyPackFile && legacyPackFile->Bundles.contains(name);
}

BundleConfig::LoadType BundleConfig::GetLoadType(const std::string& name) const {
    // The order decides when a name has several marks: a `BigNet` file stays one whatever
    // `SetCachePackFile` says, and an explicit type beats the mark of `SetNetFile`. A name marked
    // only as a net file gives `Cache`, since its valid copy lies in the writable folder; one
    // without marks gives `Stream`.
    if (mBigNetDownFiles.contains(name)) return LoadType::BigNet;
    if (const auto set = mCachePackFile.find(name); set != mCachePackFile.end()) return set->second;
    return IsNetFile(name) ? LoadType::Cache : LoadType::Stream;
}

Task<std::shared_ptr<AssetBundle>> BundleConfig::CreateBundleWWW(const std::string& name) const {
    // This is no coroutine: it returns the task without awaiting it. The handler therefore covers
    // finding the path and starting the load, while a failure inside the running task reaches
    // whoever awaits it.
    try {
        const std::string folder = IsHaveCache(name) ? PersistentBundle_Path() : StreamingBundle_Path();
        return AssetBundle::LoadFromFile(PackageFiles::Below(folder, name));
    } catch (const std::exception& error) {
        Log::Error("新版加载报错:" + name + ":" + error.what());
        return {};
    }
}

}  // namespace Kesmer
