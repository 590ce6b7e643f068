#pragma once

#include "FrameWork/Runtime/SceneSingleton.h"

// Stands for the battle scene in the campaign that the battle module describes.
class SmallGameScene : public Game::SceneSingleton<SmallGameScene> {
public:
    static void LoadScene() {}

    // Gives up a running battle. For whoever leaves the scene to call; the scene itself does not.
    static void OnDestory();
    static void ResetScene();
};
