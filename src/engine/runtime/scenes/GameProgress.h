#pragma once

namespace Kesmer {

// The keys by which scenes are addressed. `GP_NONE` is the relay scene that is passed through between two
// others, and `GP_LOG` the log-in scene.
enum class GameProgress {
    GP_NONE,
    GP_LOG,
    GP_Menu,
    GP_MainScene,
    GP_Temp,
    GP_Home,
    GP_Battle,
    GP_City,
    GP_World,
    GP_Map1,
    GP_Map2,
    GP_Map3,
    GP_NewWar,
    GP_Client1,
    GP_Client2,
    GP_Client3,
    GP_Client4,
};

}  // namespace Kesmer
