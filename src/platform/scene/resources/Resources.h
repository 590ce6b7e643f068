#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/resources/ResourceLibrary.h"

namespace platform {

// What a loader is handed.
struct ResourceFile {
    // Without folder and extension.
    std::string Name;
    std::string Bytes;
    // Where the resources that this one names are looked up.
    ResourceLibrary& Library;
};

// The shipped resources, by path without extension. The extension of the file decides what it becomes:
//
//     .object.json .scene.json   a `Template`
//     .asset.json                the registered, described `Asset` that its "Type" member names
//     .json .txt .fcsm           a `TextAsset`
//
// Rendering and audio add loaders for their own files.
class Resources {
public:
    struct Loader {
        std::string Extension;
        // Never gives null. What it throws is reported with the file's name.
        std::function<std::shared_ptr<Asset>(ResourceFile file)> Load;
    };

    // Null when there is no such resource or it is not a `T`. Throws `ResourceError` for a malformed one.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return std::dynamic_pointer_cast<T>(Library().Load(path));
    }

    // As `Load`, but throws where that gives null.
    template <class T>
    static std::shared_ptr<T> Require(std::string_view path) {
        std::shared_ptr<T> asset = Load<T>(path);
        if (!asset) ThrowMissing(path, typeid(T));
        return asset;
    }

    static ResourceLibrary& Library();

    // Replaces an earlier loader of the extension.
    static void AddLoader(Loader loader);
    static const std::vector<Loader>& Loaders();

private:
    [[noreturn]] static void ThrowMissing(std::string_view path, const std::type_info& type);
};

}  // namespace platform
