#include "Scripts/SmallGame/Battle/Entity/EntityExtension.h"

#include <deque>

#include "Scripts/SmallGame/Battle/Entity/GameContex.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace SmallGame::EntityExtension {
namespace {

// The records given for entities without a context. Nothing looks them up again; they are kept only so that
// the references handed out stay good until the program ends.
struct StrayInfos {
    std::deque<GameInfo> Records;
};

}  // namespace

GameInfo& GetInfo(const GameEntity& e) {
    if (e.CreateContex) return e.CreateContex->GetInfo(e);
    platform::Log::Error("Entity中CreateContex不存在");
    return platform::Runtime::Slot<StrayInfos>().Records.emplace_back();
}

void ClearGameInfo(const GameEntity& e) {
    if (e.CreateContex) e.CreateContex->ClearInfo(e);
}

}  // namespace SmallGame::EntityExtension
