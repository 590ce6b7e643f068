#include "engine/runtime/EngineTypes.h"

#include "engine/runtime/core/FUIObject.h"
#include "engine/runtime/timers/TimerController.h"
#include "platform/core/TypeRegistry.h"

namespace Kesmer {

using namespace platform;

void RegisterEngine() {
    TypeRegistry::Add<UnitObject, FUIObject, TimerController>();
}

}  // namespace Kesmer
