#include "engine/runtime/EngineTypes.h"

#include "engine/resources/bundles/InstallRecords.h"
#include "engine/resources/diagnostics/MyLog.h"
#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/atlas/FCSkinCanvasRender.h"
#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/characters/FCMeshBody.h"
#include "engine/runtime/machines/FCSMObject.h"
#include "engine/runtime/objects/FCMusciObject.h"
#include "engine/runtime/objects/FUIObject.h"
#include "engine/runtime/scenes/FCLoadingPlane.h"
#include "engine/runtime/scenes/NormalLoad.h"
#include "engine/runtime/scenes/ZefraRoot.h"
#include "engine/runtime/timers/TimerController.h"
#include "engine/runtime/widgets/FCGreyItem.h"
#include "engine/runtime/widgets/FPressBt.h"
#include "engine/runtime/windows/BasePlane.h"
#include "engine/runtime/windows/FCMainCanvas.h"
#include "platform/core/types/TypeRegistry.h"

namespace Kesmer {

using namespace platform;

void RegisterEngine() {
    TypeRegistry::Add<FCAnimator, FCMusciObject>();
    TypeRegistry::Add<FBaseAI, FBodyBase, FCAnimationBody, FCBasePeople, FCMeshBody, FCPeopleAI>();
    TypeRegistry::Add<BaseLoad, FCLoadingPlane, NormalLoad, ZefraRoot>();
    TypeRegistry::Add<ZefraApp, DynamicDown, MyLog, MyLog::LogVersion, MyLog::LogFile>();
    TypeRegistry::Add<UnitObject, FUIObject, TimerController, FCSMObject>();
    TypeRegistry::Add<BasePlane, FCMainCanvas, FCSkinCanvasRender>();
    TypeRegistry::Add<FCGreyItem, FCUniversalItem, FCUniversalPanel, FPressBt>();
}

}  // namespace Kesmer
