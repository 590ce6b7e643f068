/*
 * Owns the slot states in `m_entries`, in the order they were made, and keeps plain pointers to
 * them in `m_byIndex` for lookup. Teardown calls the shutdown hooks before it destroys states, and
 * `s_current` stays set until the end so that lookups still work.
 */
#include "platform/core/Runtime.h"

#include <atomic>
#include <stdexcept>
#include <utility>

namespace platform {

Runtime::Runtime(RuntimeOptions options) : m_options(std::move(options)) {
    if (s_current) throw std::logic_error("A runtime already exists");
    if (m_options.ResourceFolder.empty()) m_options.ResourceFolder = ExecutableFolder() / "resources";
    s_current = this;
}

Runtime::~Runtime() {
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        if (m_entries[i].Shutdown) m_entries[i].Shutdown(m_entries[i].State.get());
    }
    // A destructor may still ask for a slot that is gone; it gets a new one, which goes next.
    while (!m_entries.empty()) {
        const Entry last = std::move(m_entries.back());
        m_entries.pop_back();
        // Cleared before `last` dies at the end of this pass, so its own destructor can no longer
        // find it.
        m_byIndex[last.Index] = nullptr;
    }
    s_current = nullptr;
}

std::filesystem::path Runtime::ExecutableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::size_t Runtime::NextIndex() {
    static std::atomic<std::size_t> next = 0;
    return next++;
}

Runtime& Runtime::ThrowMissing() {
    throw std::logic_error("No runtime exists");
}

void Runtime::Adopt(Entry entry) {
    // Indices count per process, so a new runtime's first slot may have index 5; the table then
    // grows to 6 with null below.
    if (entry.Index >= m_byIndex.size()) m_byIndex.resize(entry.Index + 1);
    m_byIndex[entry.Index] = entry.State.get();
    m_entries.push_back(std::move(entry));
}

}  // namespace platform
