#pragma once

#include <span>

#include "FrameWork/Runtime/UI/BasePanel.h"
#include "FrameWork/Runtime/UI/XGroup.h"
#include "Scripts/Config/Gen/Rows/tower_game_magic_typeProperty.h"

namespace Game {

// Lists every skill, and lets the player unlock one or raise its level with gold.
class SkillPanel : public BasePanel {
public:
    void OnInit() override;
    void Refresh();

private:
    void RenderSkillItem(int index, FUniversalPanel& item);
    void OnClickCloseBtn() { CloseSelf(); }

    void Purchase(int index, int price);

    std::span<const cfg::tower_game_magic_typeProperty> _SkillCfgs;
    XGroup<FUniversalPanel> _SkillGroup;
};

}  // namespace Game
