#include "platform/bundles/AssetBundle.h"

#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Process.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/scene/resources/Resources.h"

namespace platform {
namespace {

struct BundleList {
    // Each bundle keeps its file open, and a package may have thousands.
    BundleList() { Process::AllowManyOpenFiles(); }

    std::vector<std::weak_ptr<AssetBundle>> Loaded;
};

std::vector<std::shared_ptr<AssetBundle>> LoadedBundles() {
    std::vector<std::shared_ptr<AssetBundle>> bundles;
    std::erase_if(Runtime::Slot<BundleList>().Loaded, [&](const std::weak_ptr<AssetBundle>& bundle) {
        if (!bundle.expired()) bundles.push_back(bundle.lock());
        return bundle.expired();
    });
    return bundles;
}

}  // namespace

Task<std::shared_ptr<AssetBundle>> AssetBundle::LoadFromFile(std::filesystem::path file) {
    co_await NextFrame();
    std::shared_ptr<AssetBundle> bundle;
    try {
        bundle = std::make_shared<AssetBundle>(Key{}, file);
        Runtime::Slot<BundleList>().Loaded.push_back(bundle);
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
    }
    co_return bundle;
}

void AssetBundle::ClearCache() {
    for (const auto& bundle : LoadedBundles()) bundle->m_library = bundle->NewLibrary();
}

void AssetBundle::ReleaseUnusedAssets() {
    for (const auto& bundle : LoadedBundles()) bundle->m_library.ReleaseUnused();
    Resources::Library().ReleaseUnused();
    Process::ReturnFreeMemory();
}

AssetBundle::AssetBundle(Key, const std::filesystem::path& file) : m_archive(file), m_library(NewLibrary()) {
    for (const std::string& entry : m_archive.EntryNames()) Index(entry);
}

std::shared_ptr<Asset> AssetBundle::LoadFromAnywhere(std::string_view path) {
    for (const auto& bundle : LoadedBundles()) {
        if (bundle->m_paths.contains(path)) return bundle->m_library.Load(path);
    }
    return Resources::Library().Load(path);
}

void AssetBundle::Index(const std::string& entry) {
    for (const Resources::Loader& loader : Resources::Loaders()) {
        if (!entry.ends_with(loader.Extension)) continue;
        const std::string path = entry.substr(0, entry.size() - loader.Extension.size());
        m_paths.insert(path);

        const std::string name = ToLower(path.substr(path.rfind('/') + 1));
        m_pathsByName.emplace(name, path);
        m_pathsByName.emplace(name + loader.Extension.substr(0, loader.Extension.rfind('.')), path);
        m_pathsByName.emplace(name + loader.Extension, path);
        return;
    }
}

ResourceLibrary AssetBundle::NewLibrary() const {
    return ResourceLibrary([this](const std::string& fileName) { return m_archive.Read(fileName); },
                           &AssetBundle::LoadFromAnywhere);
}

std::shared_ptr<Asset> AssetBundle::LoadByName(std::string_view name) {
    const auto found = m_pathsByName.find(ToLower(name));
    return found == m_pathsByName.end() ? nullptr : m_library.Load(found->second);
}

}  // namespace platform
