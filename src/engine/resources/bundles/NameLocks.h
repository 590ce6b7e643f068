#pragma once

#include <set>
#include <string>
#include <utility>

#include "platform/core/routines/Task.h"

namespace Kesmer {

// Keeps two routines from working on the same name at once.
class NameLocks {
public:
    // Holds a free name until its scope ends, also in a routine that is stopped from outside.
    class Hold {
    public:
        Hold(NameLocks& locks, std::string name) : m_locks(locks), m_name(std::move(name)) {
            m_locks.m_held.insert(m_name);
        }
        ~Hold() { m_locks.m_held.erase(m_name); }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        NameLocks& m_locks;
        std::string m_name;
    };

    // Does not wait at all for a name that is free.
    platform::Routine WaitUntilFree(std::string name) const {
        while (m_held.contains(name)) co_await platform::NextFrame();
    }

private:
    std::set<std::string> m_held;
};

}  // namespace Kesmer
