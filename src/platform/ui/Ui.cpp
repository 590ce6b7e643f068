/*
 * Adds the UI's component types to the type registry and brings the pointer router to life.
 */
#include "platform/ui/Ui.h"

#include "platform/core/TypeRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/widgets/Button.h"
#include "platform/ui/widgets/Image.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/PopIn.h"
#include "platform/ui/widgets/RawImage.h"
#include "platform/ui/widgets/ScrollList.h"
#include "platform/ui/widgets/Slider.h"
#include "platform/ui/widgets/TextInput.h"
#include "platform/ui/widgets/Toggle.h"

namespace platform {

void RegisterUi() {
    TypeRegistry::Add<UiRect, Canvas, CanvasScaler, CanvasGroup, RowLayout, ColumnLayout, GridLayout>();
    TypeRegistry::Add<Image, RawImage, Label, Button, Toggle, Slider, TextInput, ScrollList, PopIn>();
    // The result is not needed; the call is there to have the router constructed, since its
    // constructor is what joins the frame's pointer phase.
    PointerRouter::Get();
}

}  // namespace platform
