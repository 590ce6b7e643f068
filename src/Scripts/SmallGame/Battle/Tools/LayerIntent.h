#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace SmallGame {

// Anything that can stand on the blackboard.
class IIntentUnit {
public:
    virtual ~IIntentUnit() = default;
};

// The blackboard on which the simulation and the display meet: one unit of each type, made on first request
// and kept at one address from then on.
class LayerIntent {
public:
    template <std::derived_from<IIntentUnit> T>
    T& GetData() {
        std::unique_ptr<IIntentUnit>& unit = m_cache[typeid(T)];
        if (!unit) unit = std::make_unique<T>();
        return static_cast<T&>(*unit);
    }

private:
    std::unordered_map<std::type_index, std::unique_ptr<IIntentUnit>> m_cache;
};

}  // namespace SmallGame
