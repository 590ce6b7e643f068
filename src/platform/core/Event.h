#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Delegate.h"

namespace platform {

// An ordered list of handlers. A raise calls the list as it stood when the raise began, whatever the
// handlers add or remove meanwhile, and allocates nothing; a handler may even destroy the event. A
// handler bound to a `Tracked` target ends with it.
template <class... Args>
class Event {
public:
    using Handler = Delegate<Args...>;

    void Add(Handler handler) {
        if (handler) Edit().push_back(std::move(handler));
    }

    // Adds the handlers of another event. While they are the only ones, the two events share one list.
    void AddAll(const Event& other) {
        const std::shared_ptr<List> list = other.m_list;
        if (Empty()) {
            m_list = list;
        } else if (list) {
            for (const Handler& handler : *list) Add(handler);
        }
    }

    // Removes the last handler that equals this one.
    void Remove(const Handler& handler) {
        if (!handler || !Contains(handler)) return;
        List& list = Edit();
        list.erase(std::find(list.rbegin(), list.rend(), handler).base() - 1);
    }

    void RemoveAllOf(const Tracked& owner) {
        std::erase_if(Edit(), [&](const Handler& handler) { return handler.Owner() == &owner; });
    }

    void Clear() {
        if (m_list.use_count() == 1) {
            m_list->clear();
        } else {
            m_list.reset();
        }
    }

    bool Contains(const Handler& handler) const {
        return m_list && std::find(m_list->begin(), m_list->end(), handler) != m_list->end();
    }

    // The handlers that have not ended.
    std::size_t Count() const {
        if (!m_list) return 0;
        return std::count_if(m_list->begin(), m_list->end(), [](const Handler& each) { return !!each; });
    }
    bool Empty() const { return !m_list || Count() == 0; }

    void Raise(Args... args) const {
        if (!m_list || m_list->empty()) return;
        const std::shared_ptr<List> list = m_list;
        for (const Handler& handler : *list) handler(args...);
    }

private:
    using List = std::vector<Handler>;

    // The list is shared with the raises under way, so it is copied only when edited during one.
    List& Edit() {
        if (m_list.use_count() != 1) m_list = std::make_shared<List>(m_list ? *m_list : List());
        std::erase_if(*m_list, [](const Handler& handler) { return !handler; });
        return *m_list;
    }

    std::shared_ptr<List> m_list;
};

}  // namespace platform
