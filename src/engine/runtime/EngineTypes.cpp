#include "engine/runtime/EngineTypes.h"

#include "engine/resources/bundles/InstallRecords.h"
#include "engine/resources/diagnostics/MyLog.h"
#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/characters/FCMeshBody.h"
#include "engine/runtime/core/FCMusciObject.h"
#include "engine/runtime/core/FUIObject.h"
#include "engine/runtime/timers/TimerController.h"
#include "platform/core/TypeRegistry.h"

namespace Kesmer {

using namespace platform;

void RegisterEngine() {
    TypeRegistry::Add<FCAnimator, FCMusciObject>();
    TypeRegistry::Add<FBaseAI, FBodyBase, FCAnimationBody, FCBasePeople, FCMeshBody, FCPeopleAI>();
    TypeRegistry::Add<UnitObject, FUIObject, TimerController>();
    TypeRegistry::Add<ZefraApp, DynamicDown, MyLog, MyLog::LogVersion, MyLog::LogFile>();
}

}  // namespace Kesmer
