/*
 * Files managers by name in a registry kept in a runtime slot.
 */
#include "engine/runtime/core/Manager.h"

#include <map>

#include "platform/core/Runtime.h"

namespace Kesmer {

using namespace platform;

namespace {

struct Registry {
    std::map<std::string, Ref<ManagerDispose>> dict;
};

}  // namespace

void Manager::AddInstance(ManagerDispose& obj) {
    auto& dict = Runtime::Slot<Registry>().dict;
    // The size is read before the insertion, so the first manager gets 0.
    obj.SetDisposeOrder(static_cast<int>(dict.size()));
    dict.try_emplace(obj.GetName(), obj);
}

}  // namespace Kesmer
