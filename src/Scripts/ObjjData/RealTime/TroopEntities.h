/*
 * Plain data for troops: a request to create one soldier later, and two kinds of group that hold
 * their soldiers' animation records. Small records are combined into the interface structs, and
 * the empty structs at the end turn those into entities. There is no behaviour here, so whoever
 * fills the flags must keep them consistent.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/ObjjData/Implements.h"
#include "Scripts/ObjjData/RealTime/MoveRecords.h"

namespace platform {
class Animator;
}

// Records, interfaces and ready-made entities for troops of animated soldiers. No system handles
// them yet.
namespace RealTime {

enum class SoldierTroopType { None, Battle, Wait };
enum class AniShowType { None, All, Half, HideAll };
enum class EffectLevel { None, Low, Middle, High };

struct CreateData {
    std::string name;
    platform::Vec3 pos;
    platform::Ref<platform::SceneObject> parent;
};

struct AnimationData {
    int index = 0;
    std::string aniName;
    bool isHiding = false;
    bool isHidePos = false;
    bool isFirstPlay = false;
    platform::Ref<platform::SceneObject> poolGo;
    platform::Ref<platform::Animator> ani;
    CreateData createD;
};

struct SoldierTrData {
    SoldierTroopType type = SoldierTroopType::None;
};

struct TroopGroupData {
    GameobjData troopGo;
};

struct TroopWaitInfoData {
    platform::Ref<platform::SceneObject> go;
    platform::Vec3 pos;
};

struct IDelayCreateEntity : ObjE::Implements<> {
    int BattleIndex = 0;
    CreateData createD;
    // Shared ownership lets this request and a troop's anis list refer to the same record, so a
    // change made through one shows in the other.
    std::shared_ptr<AnimationData> aniD;
    SoldierTrData soldierTrD;
};

struct WithTroop {
    int battleIndex = 0;
    platform::Ref<platform::SceneObject> troopGo;
    std::vector<std::shared_ptr<AnimationData>> anis;
};

// The virtual base means that an entity with both group interfaces would hold one WithTroop, not
// two separate lists of soldiers.
struct ITroopGroup : ObjE::Implements<>, virtual WithTroop {
    bool isFirstPlay = false;
    bool isAllHide = false;
    bool isPlaying = false;
    bool isHideOdd = false;
    TroopWaitInfoData waitData;
};

struct IBattleTroopGroup : ObjE::Implements<>, virtual WithTroop {
    bool IsFirst = false;
    AniShowType showType = AniShowType::None;
};

// These add no fields. Implements names the interface whose data the entity carries.
struct DelayCreateEntity : ObjE::Implements<IDelayCreateEntity> {};
struct TroopGroup : ObjE::Implements<ITroopGroup> {};
struct BattleTroopEntity : ObjE::Implements<IBattleTroopGroup> {};

}  // namespace RealTime
