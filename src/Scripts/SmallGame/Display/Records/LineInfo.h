#pragma once

#include <memory>
#include <string>

#include "Scripts/SmallGame/Display/Records/ITransEntity.h"
#include "Scripts/SmallGame/Display/Records/UnitID.h"
#include "Scripts/SmallGame/Fix/UnitData.h"

namespace platform {
class SpriteRenderer;
}

namespace SmallGame {

struct DelectLineData;

// A road between two towers, or the line that follows the finger.
enum class LineType { None, Tower, Drag };

struct LineData {
    LineType type = LineType::None;
    std::shared_ptr<UnitData> startTower;
    // Null for a drag line.
    std::shared_ptr<UnitData> endTower;
};

// A line on the ground.
struct LineInfo : ObjE::Implements<ITransEntity> {
    int infoID() const override { return UnitID::Line; }

    // Takes a copy of the road template as the line's object, without a cut collider.
    void Attach(platform::SceneObject& object);
    std::string ToString() const;

    LineData info;
    platform::Vec3 startPos;
    platform::Vec3 endPos;
    // The arrows, and the coloured band beneath them.
    platform::Ref<platform::SpriteRenderer> renderer;
    platform::Ref<platform::SpriteRenderer> bgRen;
    std::weak_ptr<DelectLineData> delectData;
};

// The icon on a road by which a tap cuts it.
struct DelectLineData : ObjE::Implements<ITransEntity> {
    int infoID() const override { return UnitID::DelectIcon; }

    platform::Vec3 centerPos;
    std::shared_ptr<LineInfo> line;
};

}  // namespace SmallGame
