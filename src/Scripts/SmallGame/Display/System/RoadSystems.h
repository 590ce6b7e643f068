#pragma once

#include "Scripts/ObjjData/ObjSystem.h"
#include "Scripts/SmallGame/Display/Records/LineInfo.h"
#include "Scripts/SmallGame/Display/Records/SceneData.h"

namespace SmallGame {

// Gives a new line its object.
class LineSystem : public ObjE::CreateSystem<LineInfo> {
public:
    void OnCreate(const std::shared_ptr<LineInfo>& line) override;
};

// Gives a new delete icon its object.
class FingerDelectCreateSystem : public ObjE::CreateSystem<DelectLineData> {
public:
    void OnCreate(const std::shared_ptr<DelectLineData>& icon) override;
};

// Shows the roads that the simulation has laid and broken since the last frame, whoever ordered them. Nothing
// else changes the roads on screen.
class AiLinkSystem : public ObjE::UpdateSystem<AiData> {
public:
    void OnUpdate(ObjE::IGroupEnumerable<AiData> entitys) override;
};

}  // namespace SmallGame
