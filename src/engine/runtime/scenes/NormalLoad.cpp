/*
 * Copies the progress of the main plane's load into a bar and two labels on each late update,
 * turning the key of the step into a caption.
 */
#include "engine/runtime/scenes/NormalLoad.h"

#include <string_view>

#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/runtime/scenes/FCLoadingPlane.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"

namespace Kesmer {

using namespace platform;

namespace {

// Several keys share a caption, and an unknown or empty key gets the general one, so the label is
// never blank.
const char* CaptionOf(std::string_view key) {
    if (key == "Detection_Resources" || key == "Initialize_Resources") return "正在检查资源";
    if (key == "DownloadPack") return "正在下载资源";
    if (key == "Decompression") return "正在解压资源";
    if (key == "LoadingScene" || key == "Preloading") return "正在进入场景";
    return "正在加载";
}

}  // namespace

void NormalLoad::Describe(TypeBuilder<NormalLoad>& type) {
    type.Field("Bar", &NormalLoad::m_bar)
        .Field("Step", &NormalLoad::m_step)
        .Field("Detail", &NormalLoad::m_detail);
}

void NormalLoad::OnLateUpdate() {
    // Without a plane there is no progress to read, and the widgets keep what they showed.
    if (!mMainPlane) return;
    const LoadPercent::PerData& progress = mMainPlane->Percent().GetPercent();
    m_bar->SetValue(progress.pre);
    m_step->SetText(CaptionOf(progress.key));
    m_detail->SetText(progress.dec);
}

}  // namespace Kesmer
