#pragma once

#include <filesystem>
#include <map>
#include <string>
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
    void Write(const Values& values) const;

private:
    std::filesystem::path m_file;
    std::filesystem::path m_spare;
};

}  // namespace platform
