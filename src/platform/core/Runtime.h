#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <vector>

namespace platform {

struct RuntimeOptions {
    // Where the program may write.
    std::filesystem::path DataFolder;
    // Where the shipped resources lie; empty for "resources" beside the executable.
    std::filesystem::path ResourceFolder;
};

// The owner of all program-wide state. Static facades and singletons keep their state in slots, which
// are made on first use and destroyed in reverse order with the runtime. `main` makes one runtime; a
// test makes its own, and a second one after it to restart the game. Main thread only.
//
// A slot type may have a `Shutdown()` member. All of those run, latest slot first, before any slot is
// destroyed, so that code which runs while objects are torn down still finds every service.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static bool Exists() { return s_current != nullptr; }
    // Throws when no runtime exists.
    static Runtime& Current() { return s_current ? *s_current : ThrowMissing(); }

    // The one `T` of this runtime, default-constructed on first use.
    template <class T>
    static T& Slot() {
        if (T* existing = FindSlot<T>()) return *existing;
        Runtime& runtime = Current();
        auto made = std::make_shared<T>();
        void (*shutdown)(void*) = nullptr;
        if constexpr (requires { made->Shutdown(); }) {
            shutdown = [](void* slot) { static_cast<T*>(slot)->Shutdown(); };
        }
        runtime.Adopt({IndexOf<T>(), made, shutdown});
        return *made;
    }

    // The slot if it has been made; for destructors, which must not make one.
    template <class T>
    static T* FindSlot() {
        const std::size_t index = IndexOf<T>();
        if (!s_current || index >= s_current->m_byIndex.size()) return nullptr;
        return static_cast<T*>(s_current->m_byIndex[index]);
    }

    static const std::filesystem::path& DataFolder() { return Current().m_options.DataFolder; }
    static const std::filesystem::path& ResourceFolder() { return Current().m_options.ResourceFolder; }
    static std::filesystem::path ExecutableFolder();

private:
    struct Entry {
        std::size_t Index;
        std::shared_ptr<void> State;
        void (*Shutdown)(void*);
    };

    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    [[noreturn]] static Runtime& ThrowMissing();
    void Adopt(Entry entry);

    static inline Runtime* s_current = nullptr;

    RuntimeOptions m_options;
    std::vector<Entry> m_entries;
    std::vector<void*> m_byIndex;
};

}  // namespace platform
