#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Data/UserData.h"
#include "support/RuntimeTest.h"
#include "support/UiDriver.h"
#include "support/desktop/OffscreenDisplay.h"
#include "support/desktop/PlainTwin.h"

namespace SmallGame {
class Manager;
struct UnitInfo;
}  // namespace SmallGame

namespace support {

// A drag, in screen pixels.
struct Stroke {
    platform::Vec2 From;
    platform::Vec2 To;
};

// The whole game, from its start scene, played through the pointer. A test first sets the stage with the
// `Store...` and `Use...` functions, then calls `Launch` or `EnterMenu`.
class GameTest : public RuntimeTest {
public:
    static SmallGame::Manager& Battle();
    static platform::Vec2 ScreenPointOf(const SmallGame::UnitInfo& tower);
    // Where the battle's camera shows the tower's box, by which a press finds it, in screen pixels.
    static platform::Rect TowerScreenRect(const SmallGame::UnitInfo& tower);
    // The roads that the player could lay now towards the other camps.
    static std::vector<Stroke> OpenAttacks();

protected:
    // A battle that `WinBattle` wins within seconds, and one that is soon lost by doing nothing.
    enum class Odds { Easy, Hopeless };

    // The record that the next launch finds.
    static void StoreRecord(const Game::UserData& record);
    // The "settings.json" of the data folder.
    void StoreSettings(std::string_view json) const;
    // Replaces the level table with one row for each, from level 0 on.
    void UseLevels(const std::vector<Odds>& levels);
    // Draws with the real renderer and font, for `Capture`, until the game is relaunched.
    void UseDisplay() { m_display.emplace(); }

    // Starts the program. A remembered account passes the gate by itself; otherwise the start panel waits.
    static void Launch();
    // Quits as closing the window does, and launches again on the same data folder.
    void Relaunch();
    // Presses the login button and waits for the answer.
    static void LogIn();
    // Launches for a returning player at that level, logs in and waits until a video is loaded.
    static void EnterMenu(Game::UserData record = {.Level = 1});

    // Taps a button, which must be within the player's reach, and waits until it would take another tap.
    static void Press(std::string_view path);
    // Sits through the video on screen and closes it.
    static void WatchVideo();

    // Drags roads towards the other camps until the battle is over; throws unless that ends in a win.
    static void WinBattle();
    // Waits until the battle is over; throws unless that ends in a loss.
    static void LoseBattle();

    Screenshot Capture() const { return m_display.value().Capture(); }
    Screenshot LastPicture() const { return m_display.value().LastPicture(); }
    // From now on every frame is drawn, and every `every`th picture held against the same drawn whole, until
    // the game is relaunched. Needs `UseDisplay`. A whole drawing named as `watched` is held to the look in
    // place of the window's.
    PictureWatch& WatchPictures(std::string name, int every = 1,
                                PlainTwin::Drawing watched = PlainTwin::Drawing::Frugal) {
        return m_watch.emplace(m_display.value(), std::move(name), every, watched);
    }

private:
    std::optional<OffscreenDisplay> m_display;
    std::optional<PictureWatch> m_watch;
};

}  // namespace support
