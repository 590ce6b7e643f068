#pragma once

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "Scripts/SmallGame/Battle/Tools/LayerIntent.h"

namespace SmallGame {

// One battle as its systems see it: the blackboard and the entities.
class IContexHelp {
public:
    virtual ~IContexHelp() = default;

    virtual LayerIntent& Intent() = 0;
    virtual GameContex& Game() = 0;
};

}  // namespace SmallGame
