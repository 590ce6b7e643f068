#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Display/GameData.h"
#include "levels/Layout.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

namespace levels {

// What the scene knows of a level's towers, in the order of their ids: index 0 is tower "1".
struct Survey {
    std::vector<Unit> Towers;
    std::vector<platform::Vec3> Centers;
    // Whether the first sees the second.
    std::vector<std::vector<bool>> Sees;

    int Count() const { return static_cast<int>(Towers.size()); }
};

// The screen areas that a tower takes.
struct Silhouette {
    Cell At;
    platform::Rect Body;
    platform::Rect Overlay;
    // The height on screen of the point it stands on. Below that there is only its plinth.
    float Foot = 0;
};

// The game's own battle scene and HUD, on which layouts are built to be measured. It needs a runtime with
// the game's types registered, and loads the tables.
class Stage {
public:
    Stage();

    // Builds the level, with its overlay, in place of the last.
    void Show(const Layout& layout);
    // What the HUD shows in place of the level number.
    void SetTitle(std::string title) const;
    Survey Measure(const Layout& layout);

    // For a screen of that size, with every tower grown to its full height.
    std::vector<Silhouette> Silhouettes(Layout layout, platform::Vec2Int screenSize);
    // The areas that the HUD takes on the present screen.
    std::vector<platform::Rect> HudAreas() const;

    SmallGame::Manager& Manager() const { return m_game->Manager(); }

private:
    std::unique_ptr<SmallGame::GameData> m_game;
    platform::Ref<platform::SceneObject> m_hud;
};

// Registers the platform's and the game's types with a new runtime, runs `program` with the arguments after
// the program's name, and turns what it throws into a message and an exit code.
int RunTool(int argc, char** argv, int (*program)(const std::vector<std::string>& arguments));

}  // namespace levels
