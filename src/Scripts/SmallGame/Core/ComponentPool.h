#pragma once

#include <memory>
#include <utility>

#include "Scripts/SmallGame/Core/IComponent.h"
#include "Scripts/SmallGame/Core/UnitDataPool.h"
#include "platform/core/Runtime.h"

namespace Varnel {

// The program's spare components, shared by every context. A component keeps the values of its last use, so
// whoever takes one sets every field.
class ComponentPool {
public:
    template <class T>
    static std::unique_ptr<T> GetUnit() {
        std::unique_ptr<T> unit = Pool().GetUnit<T>();
        return unit ? std::move(unit) : std::make_unique<T>();
    }

    static void BackPool(std::unique_ptr<IComponent> com) {
        if (com) Pool().Enter(std::move(com));
    }

    // Frees every spare. Not for use inside a component event, whose arguments may be among them.
    static void Release() { Pool().Clear(); }

private:
    static UnitDataPool<IComponent>& Pool() { return platform::Runtime::Slot<UnitDataPool<IComponent>>(); }
};

}  // namespace Varnel
