#pragma once

#include <vector>

#include "Scripts/SmallGame/Display/Records/LineInfo.h"
#include "Scripts/SmallGame/Display/Tutorial/GuidanceData.h"
#include "Scripts/SmallGame/Display/Tutorial/LevelGuidance.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace platform {
class UiRect;
}

namespace SmallGame {

// Leads a new player through a level road by road: it points at the tower to attack, and lays the road itself
// when the player has not done so in time.
//
// Its host calls `TryNext` whenever a step should be offered, and `UpdateTimer` every frame.
class SmallGameGuidance : public platform::Tracked {
public:
    static constexpr float kPatienceSeconds = 6;

    void Init(platform::Component& host, Manager& manager);
    // Stops listening and removes the tip objects.
    void Disponse();

    // Starts over with the steps of that table.
    void SetData(const LevelGuidance& table);
    void AddGuidance(GuidanceData step);
    int CurruntIndex() const { return curruntIndex; }
    const std::vector<GuidanceData>& Steps() const { return m_datas; }
    bool IsOver() const { return m_isStop || !CurrentStep(); }

    // Shows the first step from the current one on that applies.
    void TryNext();
    // Shows the current step again, after the camera has moved.
    void ChangeView();
    void ShowGuidance(const GuidanceData& step);
    void UpdateTimer(float seconds);
    void StopAni();
    void EndAni();

    void DisplayAttTip(bool isShow);
    void SetAttTipPos(const UnitInfo& tower);
    platform::Vec2 GetPos(platform::Vec3 worldPos, const platform::UiRect& rectangle) const;

    // The guidance does not animate its line or repeat a step.
    void DisplayLineAni() {}
    void ShowRepeat() {}
    void Next() {}

private:
    const GuidanceData* CurrentStep() const;
    void LeaveStep();
    void OnChangeLine(const LineData& road);
    void OnTowerChange(const UnitInfo& tower);
    void OnTowerLevelChange(const UnitInfo& tower);

    platform::Ref<platform::Component> m_host;
    platform::Ref<Manager> m_manager;
    std::vector<GuidanceData> m_datas;
    int curruntIndex = 0;
    bool m_isStop = false;
    // The player's time is running.
    bool m_isStart = false;
    float m_times = 0;
    LineInfo m_line;
    platform::Ref<platform::SceneObject> m_finger;
    platform::Ref<platform::SceneObject> m_attTip;
};

}  // namespace SmallGame
