#include "platform/storage/Preferences.h"

#include <utility>
#include <variant>

#include "platform/core/Runtime.h"
#include "platform/storage/DataFolderLock.h"
#include "platform/storage/PreferenceFile.h"

namespace platform {

namespace {

class Store {
public:
    template <class T>
    T Get(const std::string& key, const T& fallback) const {
        const auto entry = m_values.find(key);
        const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, PreferenceFile::Value value) {
        m_values[key] = std::move(value);
        m_file.Write(m_values);
    }

private:
    DataFolderLock m_lock{Runtime::DataFolder()};
    PreferenceFile m_file{Runtime::DataFolder() / "preferences.json"};
    PreferenceFile::Values m_values = m_file.Read();
};

}  // namespace

void Preferences::Open() {
    Runtime::Slot<Store>();
}

int Preferences::GetInt(const std::string& key, int fallback) {
    return Runtime::Slot<Store>().Get(key, fallback);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Runtime::Slot<Store>().Get(key, fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    Runtime::Slot<Store>().Set(key, value);
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Runtime::Slot<Store>().Set(key, value);
}

}  // namespace platform
