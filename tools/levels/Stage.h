#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/SmallGame/Display/GameData.h"
#include "levels/Layout.h"
#include "levels/Outline.h"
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
    // The solid parts, closer than `Body` to a round tower.
    Outline Shape;
    platform::Rect Overlay;
    // The height on screen of the point it stands on. Below that there is only its plinth.
    float Foot = 0;
};

// The screen area of a road that two towers may lay. The towers are named by their places in the picture's
// list.
struct RoadArea {
    int From = 0;
    int To = 0;
    Outline Shape;
};

// How tall the towers of a picture stand.
enum class Heights { AsTheyBegin, Full };

struct Picture {
    std::vector<Silhouette> Towers;
    // One for each pair of towers in sight of each other.
    std::vector<RoadArea> Roads;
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

    // What the level looks like on a screen of that size.
    Picture Look(Layout layout, platform::Vec2Int screenSize, Heights heights);
    // The areas that the HUD takes on the present screen.
    std::vector<platform::Rect> HudAreas() const;

    SmallGame::Manager& Manager() const { return m_game->Manager(); }

private:
    RoadArea Road(int from, int to, platform::Vec3 start, platform::Vec3 end) const;

    std::unique_ptr<SmallGame::GameData> m_game;
    platform::Ref<platform::SceneObject> m_hud;
    float m_roadWidth = 0;
};

// Registers the platform's and the game's types with a new runtime, runs `program` with the arguments after
// the program's name, and turns what it throws into a message and an exit code.
int RunTool(int argc, char** argv, int (*program)(const std::vector<std::string>& arguments));

}  // namespace levels
