#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Varnel {

// A stack of reusable scratch values, for code that may be re-entered while it holds one.
template <class T>
class DataPool {
public:
    explicit DataPool(std::function<T()> factoryMethod, std::function<void(T&)> resetMethod = {})
        : m_factoryMethod(std::move(factoryMethod)), m_resetMethod(std::move(resetMethod)) {}

    T Get() {
        if (m_objectPool.empty()) return m_factoryMethod();
        T object = std::move(m_objectPool.back());
        m_objectPool.pop_back();
        return object;
    }

    void Push(T object) {
        if (m_resetMethod) m_resetMethod(object);
        m_objectPool.push_back(std::move(object));
    }

private:
    std::function<T()> m_factoryMethod;
    std::function<void(T&)> m_resetMethod;
    std::vector<T> m_objectPool;
};

}  // namespace Varnel
