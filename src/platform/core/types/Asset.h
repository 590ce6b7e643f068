#pragma once

#include <string>
#include <utility>

namespace platform {

// The base of everything that is loaded by path. Assets are held by `std::shared_ptr`; in a template such
// a field is written as a resource path, or in place as an object with the asset's own fields.
class Asset {
public:
    virtual ~Asset() = default;

    // The last step of the path it was loaded from.
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Runs once the described fields are read. What it throws is reported with the file's name.
    virtual void OnLoaded() {}

private:
    std::string m_name;
};

}  // namespace platform
