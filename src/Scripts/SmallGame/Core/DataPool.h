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
        : _factoryMethod(std::move(factoryMethod)), _resetMethod(std::move(resetMethod)) {}

    T Get() {
        if (_objectPool.empty()) return _factoryMethod();
        T object = std::move(_objectPool.back());
        _objectPool.pop_back();
        return object;
    }

    void Push(T object) {
        if (_resetMethod) _resetMethod(object);
        _objectPool.push_back(std::move(object));
    }

private:
    std::function<T()> _factoryMethod;
    std::function<void(T&)> _resetMethod;
    std::vector<T> _objectPool;
};

}  // namespace Varnel
