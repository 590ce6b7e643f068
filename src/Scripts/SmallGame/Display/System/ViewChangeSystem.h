#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/SceneData.h"

namespace SmallGame {

// Flies cameras to their new places, in unscaled time. A battle's world does not have it by default.
class ViewChangeSystem : public ObjE::UpdateSystem<ViewChangeData> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<ViewChangeData> entitys) override;
};

}  // namespace SmallGame
