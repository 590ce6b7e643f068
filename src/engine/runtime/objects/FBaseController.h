#pragma once

#include "engine/runtime/objects/UnitObject.h"
#include "platform/core/Runtime.h"

namespace Kesmer {

// Makes the component `T` a singleton from its waking to its destruction. A second one takes the place of
// the first, and the destruction of either empties the place.
template <class T>
class FBaseController : public UnitObject {
public:
    static platform::Ref<T> instance() { return platform::Runtime::Slot<Holder>().Current; }

protected:
    virtual void Init() {}
    virtual void End() {}

    void OnWake() final {
        platform::Runtime::Slot<Holder>().Current = static_cast<T*>(this);
        Init();
    }
    void OnDestroy() final {
        End();
        platform::Runtime::Slot<Holder>().Current = nullptr;
    }

private:
    struct Holder {
        platform::Ref<T> Current;
    };
};

}  // namespace Kesmer
