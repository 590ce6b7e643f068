/*
 * Finds a resource by trying each loader's extension on its path, and keeps the result for later
 * calls. A loader is handed the library itself, so reading one resource may load others through
 * it; `m_reading` is the stack of paths being read at that moment.
 */
#include "platform/scene/resources/ResourceLibrary.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/scene/resources/Resources.h"
#include "platform/storage/Files.h"

namespace platform {

ResourceSource FolderSource(std::filesystem::path folder) {
    return [folder = std::move(folder)](const std::string& fileName) -> std::optional<std::string> {
        if (!StaysInsideFolder(fileName)) return std::nullopt;
        const std::filesystem::path file = folder / std::filesystem::path(fileName).lexically_normal();
        std::error_code ignored;
        // With the error code, a failing lookup counts as a missing file instead of throwing.
        if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
        return ReadFile(file);
    };
}

ResourceLibrary::ResourceLibrary(ResourceSource source, Fallback fallback)
    : m_source(std::move(source)), m_fallback(std::move(fallback)) {}

std::shared_ptr<Asset> ResourceLibrary::Load(std::string_view path) {
    if (const auto loaded = m_loaded.find(path); loaded != m_loaded.end()) return loaded->second;
    if (std::shared_ptr<Asset> asset = Read(std::string(path))) {
        return m_loaded.emplace(path, std::move(asset)).first->second;
    }
    // What the fallback gives is not stored, so it is asked again on the next call for that path.
    return m_fallback ? m_fallback(path) : nullptr;
}

void ResourceLibrary::ReleaseUnused() {
    // Releasing a template may leave what it used unused in turn.
    while (std::erase_if(m_loaded, [](const auto& entry) { return entry.second.use_count() == 1; }) > 0) {
    }
}

std::shared_ptr<Asset> ResourceLibrary::Read(const std::string& path) {
    // If A names B and B names A, the stack is A, B when A is asked for again, and the message
    // reads "A -> B -> A".
    if (std::ranges::find(m_reading, path) != m_reading.end()) {
        throw ResourceError(fmt::format("a cycle: {} -> {}", fmt::join(m_reading, " -> "), path));
    }
    // The order of the loaders decides: the first extension that has a file wins.
    for (const auto& [extension, load] : Resources::Loaders()) {
        std::optional<std::string> bytes = m_source(path + extension);
        if (!bytes) continue;
        m_reading.push_back(path);
        try {
            // "UI/Dialog" gives "Dialog". Without a slash, `rfind` gives `npos`, and adding 1
            // wraps to 0, which keeps the whole path.
            const std::string name = path.substr(path.rfind('/') + 1);
            std::shared_ptr<Asset> asset = load({name, std::move(*bytes), *this});
            asset->SetName(name);
            m_reading.pop_back();
            return asset;
        } catch (const std::exception& error) {
            m_reading.pop_back();
            // Each level of nested loading puts its own file in front, so the message leads from
            // the outermost file to the cause.
            throw ResourceError(fmt::format("{}{}: {}", path, extension, error.what()));
        }
    }
    return nullptr;
}

}  // namespace platform
