/*
 * Enters the game's component types in the type registry in one pass, lower layers first:
 * framework, display layer, client, then panels. It keeps no state itself and reaches the registry
 * through static calls. Each class is named as a template argument, so a new panel needs both its
 * include and a place in one of the lists.
 */
#include "Scripts/GameTypes.h"

#include "FrameWork/Runtime/FrameworkTypes.h"
#include "Scripts/Client.h"
#include "Scripts/SmallGame/Display/DisplayTypes.h"
#include "Scripts/SmallGame/Display/Panel/AutoTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/MoreResourcePanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SecondPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SettingPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/ShopPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SignPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/SkillPanel.h"
#include "Scripts/SmallGame/Display/Panel/Dialog/TaskPanel.h"
#include "Scripts/SmallGame/Display/Panel/FieldView.h"
#include "Scripts/SmallGame/Display/Panel/GamePanel.h"
#include "Scripts/SmallGame/Display/Panel/MainPanel.h"
#include "Scripts/SmallGame/Display/Panel/ResultPanel.h"
#include "Scripts/SmallGame/Display/Panel/SmallGameTipPanel.h"
#include "Scripts/SmallGame/Display/Panel/SplashPanel.h"
#include "platform/core/types/TypeRegistry.h"

namespace Game {

void RegisterGameTypes() {
    using platform::TypeRegistry;
    RegisterFrameworkTypes();
    SmallGame::RegisterDisplayTypes();
    TypeRegistry::Add<Client>();
    // Panels from the Panel folder itself; the next call takes those from its Dialog folder.
    TypeRegistry::Add<AutoTipPanel, FieldView, GamePanel, MainPanel, ResultPanel, SmallGameTipPanel,
                      SplashPanel>();
    TypeRegistry::Add<MoreResourcePanel, SecondPanel, SettingPanel, ShopPanel, SignPanel, SkillPanel,
                      TaskPanel>();
}

}  // namespace Game
