/*
 * Ties a line's record to its scene object and its two sprites, and writes out which towers it
 * joins.
 */
#include "Scripts/SmallGame/Display/Records/LineInfo.h"

#include <fmt/format.h>

#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/components/SpriteRenderer.h"

using namespace platform;

namespace SmallGame {

void LineInfo::Attach(SceneObject& object) {
    SetTransform(object);
    renderer = NamedChild<SpriteRenderer>(object, "F_Line");
    bgRen = NamedChild<SpriteRenderer>(object, "F_Bg");
    // The collider is only switched off, and a template without one is accepted.
    if (const auto box = object.GetComponentInChildren<BoxCollider>()) box->SetEnabled(false);
}

std::string LineInfo::ToString() const {
    // A missing tower, such as the end of a drag line, becomes an empty text instead of a null
    // access.
    const auto describe = [](const std::shared_ptr<UnitData>& tower) {
        return tower ? tower->ToString() : "";
    };
    return fmt::format("起始：{}, 结束:{}", describe(info.startTower), describe(info.endTower));
}

}  // namespace SmallGame
