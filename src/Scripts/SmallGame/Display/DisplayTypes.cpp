/*
 * Enters the battle's display types in the platform's TypeRegistry: settings, scene and canvas,
 * unit views, skill bar parts and tutorial, and last two data types from outside the display
 * folder. The function keeps no state and returns nothing. A new type that templates or scenes
 * refer to by name has to join one of these lists.
 */
#include "Scripts/SmallGame/Display/DisplayTypes.h"

#include "Scripts/SmallGame/Battle/IntentUnit/DataContainer.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillIcon.h"
#include "Scripts/SmallGame/Display/Skill/SmallGameSkillItem.h"
#include "Scripts/SmallGame/Display/SmallGameConfig.h"
#include "Scripts/SmallGame/Display/SmallGameScene.h"
#include "Scripts/SmallGame/Display/Test/SmallGameBuffPlane.h"
#include "Scripts/SmallGame/Display/Test/Test.h"
#include "Scripts/SmallGame/Display/Tutorial/SmallGameTutorial.h"
#include "Scripts/SmallGame/Display/Tutorial/TutorialScript.h"
#include "Scripts/SmallGame/Display/View/SmallGameFaceCamera.h"
#include "Scripts/SmallGame/Display/View/SmallGameInfoCanvas.h"
#include "Scripts/SmallGame/Display/View/SoldierViewCtrl.h"
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"
#include "Scripts/SmallGame/Fix/tower_game_levelAsset.h"
#include "platform/core/types/TypeRegistry.h"

namespace SmallGame {

void RegisterDisplayTypes() {
    using platform::TypeRegistry;
    TypeRegistry::Add<SmallGameConfig, SmallGameScene, SmallGameInfoCanvas, SmallGameBuffPlane>();
    TypeRegistry::Add<TowerViewCtrl, SoldierViewCtrl, SmallGameFaceCamera>();
    TypeRegistry::Add<SmallGameSkillItem, SmallGameSkillIcon>();
    // Test::Test needs its qualifier, because plain Test names the namespace around the class
    // here.
    TypeRegistry::Add<SmallGameTutorial, TutorialScript, Test::Test>();
    // The layers below have no other types to register.
    TypeRegistry::Add<DataContain, ::tower_game_levelAsset>();
}

}  // namespace SmallGame
