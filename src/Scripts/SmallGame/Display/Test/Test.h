#pragma once

#include <memory>

#include "Scripts/SmallGame/Battle/StartUp/SmallGameServer.h"
#include "Scripts/SmallGame/Display/GameData.h"
#include "platform/scene/Component.h"

namespace platform {
class Label;
class TextInput;
}  // namespace platform

namespace SmallGame::Test {

// The developer's panel in the scene "Test". It runs a battle without the rest of the game, with controls for
// the level, the player's production, the AI's reaction, the time scale, the view, and commanding every camp.
class Test : public platform::Component {
public:
    // The panel that started last.
    static platform::Ref<Test> Ins();

    SmallGame::Manager& Manager() const { return m_game->Manager(); }

    // Throws for a level that the table lacks, and leaves the running battle as it is.
    void LoadLevel(int level, bool isSpecial);
    // Swaps the camera between the scene's view and one from straight above.
    void ChangeView();

    static int LoadSeed();
    // 0 when the field holds no whole number.
    int GetRandomSeed() const;
    void SaveSeed() const;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { m_playFeature.Clear(); }

    void BindControls();
    void LoadTypedLevel();

    std::unique_ptr<IGameData> m_game;
    SmallGameServer m_playFeature;
    platform::Ref<platform::TextInput> m_input;
    // The seed, which also serves as the AI's reaction base.
    platform::Ref<platform::TextInput> m_random;
    platform::Ref<platform::TextInput> m_buff;
    platform::Ref<platform::Label> timeTxt;
    // The view that is not in use.
    platform::Vec3 m_lastCameraPos{0.7536f, 6, 1.6f};
    platform::Quat m_lastCameraRotation = platform::FromEuler({90, 0, 0});
    double m_startTime = 0;
};

}  // namespace SmallGame::Test
