#pragma once

#include "engine/runtime/scenes/BaseLoad.h"

namespace platform {
class Label;
class Slider;
}  // namespace platform

namespace Kesmer {

// The default loading view: a progress bar under a line that tells what is being done.
class NormalLoad : public BaseLoad {
public:
    static void Describe(platform::TypeBuilder<NormalLoad>& type);

protected:
    bool Init() override { return true; }

private:
    void OnLateUpdate() override;

    platform::Ref<platform::Slider> m_bar;
    platform::Ref<platform::Label> m_step;
    platform::Ref<platform::Label> m_detail;
};

}  // namespace Kesmer
