/*
 * Ends a battle that is still marked as playing, as not won, then clears the module's scene flags;
 * a reset is announced as an event.
 */
#include "Scripts/SmallGame/Display/SmallGameScene.h"

#include "FrameWork/Runtime/Event/EventManger.h"
#include "FrameWork/Runtime/Event/Events.h"
#include "Scripts/ClientManager.h"

void SmallGameScene::OnDestory() {
    SmallGameModule& module = Game::ClientManager::SmallGame();
    if (module.IsPlaying) module.RequestEndGame(false, {}, false);
    module.ResetData();
}

void SmallGameScene::ResetScene() {
    Game::EventManger::Instance().Excute(Game::ResetGameSceneEvent{});
}
