#pragma once

#include <memory>
#include <unordered_map>

namespace platform {

// The driver's copies of meshes or textures, each kept for as long as its original lives.
template <class Original, class Copy>
class GlMirror {
public:
    // The arguments construct the copy when there is none yet.
    template <class... Args>
    Copy& Of(const std::shared_ptr<const Original>& original, const Args&... args) {
        auto entry = m_entries.find(original.get());
        if (entry == m_entries.end()) {
            entry = m_entries.emplace(original.get(), Entry{original, Copy(args...)}).first;
        }
        return entry->second.Mirrored;
    }

    const Copy* Find(const std::shared_ptr<const Original>& original) const {
        const auto entry = m_entries.find(original.get());
        return entry != m_entries.end() ? &entry->second.Mirrored : nullptr;
    }

    // Call it before each picture: a new original may have the address of one that is gone.
    void DropOrphans() {
        std::erase_if(m_entries, [](const auto& entry) { return entry.second.Source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Original> Source;
        Copy Mirrored;
    };

    std::unordered_map<const Original*, Entry> m_entries;
};

}  // namespace platform
