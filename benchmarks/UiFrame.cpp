/*
 * Times a scene step and the building of the draw list for a canvas with a filled list. The types
 * are registered first, then the list template is instantiated under the canvas and the rows under
 * its "Rows" object, all before the timed loop.
 */
#include <benchmark/benchmark.h>

#include "FrameWork/Runtime/FrameworkTypes.h"
#include "platform/Platform.h"
#include "platform/core/Runtime.h"
#include "platform/render/Rendering.h"
#include "platform/scene/Frame.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/widgets/Label.h"

namespace {

using namespace platform;

// A frame of a list twice as long as the fullest dialog's: hit test, layout and the draw list, without a back
// end.
void UiFrame(benchmark::State& state) {
    constexpr int kRows = 12;
    const Runtime runtime;
    RegisterPlatform();
    Game::RegisterFrameworkTypes();
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<CanvasScaler>();
    canvas->AddComponent<Canvas>();
    const Ref<SceneObject> rows =
        Resources::Require<Template>("UIPanel/Common/List")->Instantiate(canvas)->Find("Rows");
    for (int i = 0; i < kRows; ++i) Resources::Require<Template>("UIPanel/Items/Task")->Instantiate(rows);
    // Runs after the rows exist, since it reaches only the labels already below them.
    for (const Ref<Label>& label : rows->GetComponentsInChildren<Label>()) label->SetText("任务12");

    for (auto _ : state) {
        Frame::Step(1.0 / 60);
        // DrawFrame returns a reference; passing its address keeps the result in use without
        // handing over the list itself.
        benchmark::DoNotOptimize(&Rendering::DrawFrame());
    }
}
BENCHMARK(UiFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
