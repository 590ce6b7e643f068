#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace SmallGame::EntityExtension {

GameInfo& GetInfo(const GameEntity& e) {
    if (e.CreateContex) return e.CreateContex->GetInfo(e);
    platform::Log::Error("Entity中CreateContex不存在");
    return platform::Runtime::Slot<GameInfo>() = GameInfo();
}

void ClearGameInfo(const GameEntity& e) {
    if (e.CreateContex) e.CreateContex->ClearInfo(e);
}

}  // namespace SmallGame::EntityExtension
