/*
 * Adds the framework's component types to the platform's type registry. The lists are kept by
 * hand: including a component's header above does not enter it, so a new component that templates
 * are to name needs its own entry.
 */
#include "FrameWork/Runtime/FrameworkTypes.h"

#include "FrameWork/Runtime/Pool.h"
#include "FrameWork/Runtime/Reddot/XRed.h"
#include "FrameWork/Runtime/UI/AutoFitMask.h"
#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/FUniversalPanel.h"
#include "FrameWork/Runtime/UI/SafeAreaAdapter.h"
#include "FrameWork/Runtime/UI/UIRoot.h"
#include "FrameWork/Runtime/UI/Widgets.h"
#include "FrameWork/Runtime/UI/XButton.h"
#include "platform/core/types/TypeRegistry.h"

namespace Game {

void RegisterFrameworkTypes() {
    platform::TypeRegistry::Add<BasePanel, FUniversalPanel, Pool, UIRoot>();
    platform::TypeRegistry::Add<AutoFitMask, SafeAreaAdapter, XButton, XImage, XInput, XRed, XText,
                                XToggle>();
}

}  // namespace Game
