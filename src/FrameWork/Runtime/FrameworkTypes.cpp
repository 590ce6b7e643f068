#include "FrameWork/Runtime/FrameworkTypes.h"

#include "FrameWork/Runtime/Pool.h"
#include "FrameWork/Runtime/Reddot/XRed.h"
#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "platform/core/TypeRegistry.h"

namespace Game {

void RegisterFrameworkTypes() {
    platform::TypeRegistry::Add<FUniversalPanel, Pool, XRed>();
}

}  // namespace Game
