#pragma once

#include <set>
#include <string>

namespace support {

// Looks at the running game after every frame for states that would leave a player stuck or misled, and
// notes how much of the game has been reached.
class Watchdog {
public:
    // Throws std::runtime_error, saying what is wrong.
    void Check();

    int Frames() const { return m_frames; }
    // The panels, outcomes, skills and moves that no frame has shown yet.
    const std::set<std::string>& Unseen() const { return m_unseen; }

private:
    // The names of the open panels.
    using Panels = std::multiset<std::string>;

    static Panels OpenPanels();
    static void CheckFlow(const Panels& panels);
    static void CheckGestures();
    static void CheckField();
    static void CheckSelection();
    static void CheckWayOn();
    static void CheckPicture();
    void NoteSights(const Panels& panels);

    int m_frames = 0;
    std::set<std::string> m_unseen{"SplashPanel", "MainPanel",
                                   "GamePanel",   "SmallGameTipPanel",
                                   "ResultPanel", "MoreResourcePanel",
                                   "SignPanel",   "TaskPanel",
                                   "SkillPanel",  "SettingPanel",
                                   "ShopPanel",   "AutoTipPanel",
                                   "win",         "loss",
                                   "road",        "swipe",
                                   "cut mark",    "top speed",
                                   "skill 101",   "skill 102",
                                   "skill 103",   "skill 104",
                                   "skill 105",   "video reward"};
};

}  // namespace support
