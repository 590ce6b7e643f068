#pragma once

#include <iterator>
#include <memory>

#include "Scripts/ObjjData/IChangeEnumerator.h"
#include "Scripts/ObjjData/Implements.h"

namespace ObjE {

// What an update system walks with a range-for: a cursor over one entity list, seen as T. The
// system may create and destroy entities on the way; the one it stands on stays alive until the
// walk moves on.
template <class T>
class IGroupEnumerable {
public:
    class Walk {
    public:
        Walk(IChangeEnumerator& cursor, const EntityTag& tag) : m_cursor(cursor), m_tag(tag) { ++*this; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { m_cursor.Dispose(); }

        const std::shared_ptr<T>& operator*() const { return m_current; }
        bool operator==(std::default_sentinel_t) const { return !m_current; }
        Walk& operator++() {
            m_current =
                m_cursor.MoveNext() ? std::static_pointer_cast<T>(m_tag.View(m_cursor.Current())) : nullptr;
            return *this;
        }

    private:
        IChangeEnumerator& m_cursor;
        const EntityTag& m_tag;
        std::shared_ptr<T> m_current;
    };

    IGroupEnumerable(IChangeEnumerator& cursor, const EntityTag& tag) : m_cursor(cursor), m_tag(tag) {}

    int Count() const { return m_cursor.Count(); }
    Walk begin() const { return {m_cursor, m_tag}; }
    std::default_sentinel_t end() const { return {}; }

private:
    IChangeEnumerator& m_cursor;
    const EntityTag& m_tag;
};

}  // namespace ObjE
