#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

// The preferences as they lie on the disk: one JSON object, and a spare copy of it in "<file>.spare".
// Failures are logged, never thrown, and nothing that cannot be read is ever overwritten: it is kept aside
// (`AsideName`).
class PreferenceFile {
public:
    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value>;

    explicit PreferenceFile(const std::filesystem::path& file);

    // From the spare copy when the file is lost or damaged; empty when both are.
    Values Read() const;
    // The spare copy as it stands; nothing when it is lost or cannot be read, which is left to the next
    // write to mend.
    std::optional<Values> ReadSpare() const;
    void Write(const Values& values) const;
    // For a file that reads but holds what its user cannot use: it is kept aside as damaged, for the reason
    // given, and these values, from the spare copy, take its place.
    void Replace(const Values& values, std::string_view damage) const;

private:
    void Restore(const Values& values) const;

    std::filesystem::path m_file;
    std::filesystem::path m_spare;
};

}  // namespace platform
