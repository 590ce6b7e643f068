#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/routines/Task.h"
#include "platform/scene/resources/ResourceLibrary.h"
#include "platform/storage/ZipArchive.h"

namespace platform {

// A zip archive of ordinary resource files under their resource paths, such as "UI/Main.object.json". An
// asset is read when it is first asked for. What it names in turn is looked for in its own bundle, then in
// the other loaded bundles, then among the shipped resources.
class AssetBundle {
    struct Key {};

public:
    // Takes a frame. Gives null, with a warning, for a file that is missing or is no archive.
    static Task<std::shared_ptr<AssetBundle>> LoadFromFile(std::filesystem::path file);

    // Makes every loaded bundle forget the assets it has read.
    static void ClearCache();
    // Frees the assets that nobody holds, from bundles and shipped ones alike.
    static void ReleaseUnusedAssets();

    AssetBundle(Key, const std::filesystem::path& file);
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // By file name in any letter case: "main", "main.object" and "main.object.json" all find the example.
    // Null when there is no such asset or it is not a `T`; throws `ResourceError` for a malformed one.
    template <class T = Asset>
    std::shared_ptr<T> LoadAsset(std::string_view name) {
        return std::dynamic_pointer_cast<T>(LoadByName(name));
    }

private:
    static std::shared_ptr<Asset> LoadFromAnywhere(std::string_view path);

    void Index(const std::string& entry);
    ResourceLibrary NewLibrary() const;
    std::shared_ptr<Asset> LoadByName(std::string_view name);

    ZipArchive m_archive;
    ResourceLibrary m_library;
    std::set<std::string, std::less<>> m_paths;
    std::map<std::string, std::string> m_pathsByName;
};

}  // namespace platform
