/*
 * Copies a controller's states and swaps clips in that copy, while names are looked up in the
 * original, so a clip already replaced can be replaced again under its old name.
 */
#include "platform/animation/OverrideController.h"

#include <cstddef>

namespace platform {

OverrideController::OverrideController(const std::shared_ptr<const AnimatorController>& base)
    : AnimatorController(*base) {
    const auto* overriding = dynamic_cast<const OverrideController*>(base.get());
    m_original = overriding ? overriding->m_original : base;
}

void OverrideController::Replace(std::string_view clipName,
                                 const std::shared_ptr<AnimationClip>& replacement) {
    for (std::size_t i = 0; i < States.size(); ++i) {
        // States must keep the original's order and count, since one index serves both.
        const auto& original = m_original->States[i].Clip;
        if (original && original->Name() == clipName) States[i].Clip = replacement;
    }
}

}  // namespace platform
