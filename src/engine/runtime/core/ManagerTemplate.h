#pragma once

#include <string>
#include <typeinfo>

#include "engine/runtime/core/Manager.h"
#include "engine/runtime/events/MsgMesh.h"
#include "platform/core/Runtime.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// The base of a plain singleton `T`, which is made and registered on first use and lasts as long as the
// runtime.
template <class T>
class ManagerTemplate : public ManagerDispose {
public:
    static T& instance() { return platform::Runtime::Slot<Holder>()._instance; }

    std::string GetName() const override { return platform::NameOf(typeid(T)); }
    int DisposeOrder() const { return m_order; }
    void SetDisposeOrder(int order) override { m_order = order; }

protected:
    MsgMesh mMsgMesh;

private:
    struct Holder {
        Holder() { Manager::AddInstance(_instance); }
        T _instance;
    };

    int m_order = 0;
};

}  // namespace Kesmer
