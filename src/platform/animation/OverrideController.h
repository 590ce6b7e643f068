#pragma once

#include <memory>
#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace platform {

// The states of another controller, with some of the clips replaced. The other is left as it is.
class OverrideController : public AnimatorController {
public:
    // Made over another of its kind, it begins with that one's replacements.
    explicit OverrideController(const std::shared_ptr<const AnimatorController>& base);

    // Replaces every clip that has this name in the original controller.
    void Replace(std::string_view clipName, const std::shared_ptr<AnimationClip>& replacement);

    const AnimatorController& Original() const override { return *m_original; }

private:
    std::shared_ptr<const AnimatorController> m_original;
};

}  // namespace platform
