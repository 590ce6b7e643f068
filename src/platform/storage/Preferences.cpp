/*
 * Keeps the preferences in memory and writes the whole set out after each change. The static calls
 * share one Store in a Runtime slot, made when it is first needed. Making it locks the data
 * folder, reads the values and then takes the spare copy as it stands; from then on lookups are
 * answered from memory.
 */
#include "platform/storage/Preferences.h"

#include <optional>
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
        // get_if gives null when the entry holds the other kind of value, so the fallback serves
        // for that as well as for a missing key.
        const T* value = entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
        return value ? *value : fallback;
    }

    void Set(const std::string& key, PreferenceFile::Value value) {
        // Recorded apart from the full set, so that a restore can lay it over the spare's older
        // values.
        m_changes[key] = value;
        m_values[key] = std::move(value);
        m_file.Write(m_values);
    }

    bool RestoreFromSpare(const std::string& key, std::string_view damage,
                          const std::function<bool(const std::string&)>& isUsable) {
        // A value set since the store opened stands, whatever the spare copy held.
        if (!m_spare || m_changes.contains(key)) return false;
        const auto entry = m_spare->find(key);
        const std::string* text =
            entry == m_spare->end() ? nullptr : std::get_if<std::string>(&entry->second);
        if (!text || !isUsable(*text)) return false;
        // Emptying m_spare means that a store can be restored only once. The changes then win over
        // the spare: with "a" = 1 and "b" = "x" in the spare and "a" set to 2 since, the result is
        // "a" = 2 and "b" = "x".
        PreferenceFile::Values values = *std::exchange(m_spare, std::nullopt);
        for (const auto& [changed, value] : m_changes) values[changed] = value;
        m_file.Replace(values, damage);
        m_values = std::move(values);
        return true;
    }

private:
    // Members are initialised in the order they are declared, and that order matters here: the
    // lock is taken before any file is read, and m_file must exist before the two reads that use
    // it.
    DataFolderLock m_lock{Runtime::DataFolder()};
    PreferenceFile m_file{Runtime::DataFolder() / "preferences.json"};
    PreferenceFile::Values m_values = m_file.Read();
    // As it was when the store opened, before any write replaced it.
    std::optional<PreferenceFile::Values> m_spare = m_file.ReadSpare();
    // Since the store opened; they outlive a change of copies.
    PreferenceFile::Values m_changes;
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

bool Preferences::RestoreFromSpare(const std::string& key, std::string_view damage,
                                   const std::function<bool(const std::string&)>& isUsable) {
    return Runtime::Slot<Store>().RestoreFromSpare(key, damage, isUsable);
}

}  // namespace platform
