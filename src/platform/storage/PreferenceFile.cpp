/*
 * Turns a map of integers and texts into JSON and back, and keeps two copies of it on the disk.
 * Read tries the main file and then the spare; one that exists but cannot be read or parsed is
 * logged and moved out of the way if possible. When the spare has to serve, its values are written
 * straight back to both places. The object holds only the two paths, so the caller keeps the map
 * and passes it whole to each write.
 */
#include "platform/storage/PreferenceFile.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/types/JsonReader.h"
#include "platform/storage/AsideName.h"
#include "platform/storage/Files.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

// Throws at the first entry of another kind, so one bad value condemns the whole text and no
// partial map gets out.
PreferenceFile::Values Parse(const std::string& text) {
    const Json json = JsonReader::Parse(text);
    if (!json.is_object()) throw std::runtime_error("it is not a JSON object");
    PreferenceFile::Values values;
    for (const auto& [key, value] : json.items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (value.is_number_integer() && value == value.get<int>()) {
            // Comparing the converted number with the original catches one that does not fit:
            // 3000000000 would turn into -1294967296, so it is refused. A fraction such as 1.5 is
            // not stored as an integer and is refused too.
            values[key] = value.get<int>();
        } else {
            throw std::runtime_error(fmt::format("\"{}\" is neither a text nor an integer", key));
        }
    }
    return values;
}

std::string Format(const PreferenceFile::Values& values) {
    constexpr int kIndent = 2;
    Json json = Json::object();
    for (const auto& entry : values) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Bytes that are not valid UTF-8 are replaced in the output; by default the library would
    // throw here.
    return json.dump(kIndent, ' ', false, Json::error_handler_t::replace) + '\n';
}

void KeepAside(const fs::path& file, std::string_view damage) {
    std::error_code error;
    const std::string aside =
        AsideName(file.string(), [&](const std::string& name) { return !fs::exists(name, error); });
    fs::rename(file, aside, error);
    Log::Error(fmt::format("{} is damaged ({}) and {} {}", file.string(), damage,
                           error ? "could not be moved to" : "is kept as", aside));
}

// Nothing comes back for a missing file and for a damaged one alike, but only the damaged one is
// logged and moved.
std::optional<PreferenceFile::Values> TryRead(const fs::path& file) {
    try {
        if (fs::exists(file)) return Parse(ReadFile(file));
    } catch (const std::exception& damage) {
        KeepAside(file, damage.what());
    }
    return std::nullopt;
}

}  // namespace

PreferenceFile::PreferenceFile(const fs::path& file) : m_file(file), m_spare(fs::path(file) += ".spare") {}

PreferenceFile::Values PreferenceFile::Read() const {
    if (const auto values = TryRead(m_file)) return *values;
    const auto spare = TryRead(m_spare);
    if (!spare) return {};
    Restore(*spare);
    return *spare;
}

std::optional<PreferenceFile::Values> PreferenceFile::ReadSpare() const {
    try {
        if (fs::exists(m_spare)) return Parse(ReadFile(m_spare));
    } catch (const std::exception&) {
        // The next write replaces it, as it would have anyway.
    }
    return std::nullopt;
}

void PreferenceFile::Replace(const Values& values, std::string_view damage) const {
    // The move has to come first, since Restore goes on to write a new file under the same name.
    KeepAside(m_file, damage);
    Restore(values);
}

void PreferenceFile::Restore(const Values& values) const {
    Log::Warning(fmt::format("Restoring {} from its spare copy", m_file.string()));
    Write(values);
}

void PreferenceFile::Write(const Values& values) const {
    const std::string text = Format(values);
    try {
        // If this one fails, the exception skips the spare, which keeps its earlier contents.
        ReplaceFile(m_file, text);
        ReplaceFile(m_spare, text);
    } catch (const std::system_error& error) {
        Log::Error(fmt::format("Saving the preferences failed: {}", error.what()));
    }
}

}  // namespace platform
