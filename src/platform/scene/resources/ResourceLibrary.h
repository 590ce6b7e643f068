#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/Asset.h"

namespace platform {

// A resource that is malformed, or missing where it must exist. The message names the file and the field.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives the bytes of a file by its relative name, or nothing when there is no such file.
using ResourceSource = std::function<std::optional<std::string>(const std::string& fileName)>;

ResourceSource FolderSource(std::filesystem::path folder);

// The assets of one set of files, each read once. A resource path has no extension: the file is found by
// trying the extension of every loader that `Resources` knows.
class ResourceLibrary {
public:
    // Asked for a path that none of the files has.
    using Fallback = std::function<std::shared_ptr<Asset>(std::string_view path)>;

    explicit ResourceLibrary(ResourceSource source, Fallback fallback = {});

    // Null for a missing resource; throws `ResourceError` for a malformed one.
    std::shared_ptr<Asset> Load(std::string_view path);

    // Forgets the loaded assets that nobody else holds.
    void ReleaseUnused();

private:
    std::shared_ptr<Asset> Read(const std::string& path);

    ResourceSource m_source;
    Fallback m_fallback;
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> m_loaded;
    std::vector<std::string> m_reading;
};

}  // namespace platform
