/*
 * Gives typed names to the numbered component slots of an entity. A named getter goes through Get,
 * which finds the slot by the component class's own id. The value setters take the whole content
 * of a component at once, so one field can't be changed alone: the caller passes the others again.
 * Their bodies are spread over several source files by subject. Marker states have neither value
 * nor getter, and are asked for as booleans.
 */
#pragma once

#include <memory>
#include <string>

#include "Scripts/SmallGame/Battle/Compoent/BattlePkComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/BuffComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/CreateExpComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/CreateSoldierComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/DirComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/ExpComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/FlagTypeComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/GameComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/GameTypeComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/HealComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/LevelComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/LevelLimitComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/LinePointComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/LinkRoadsComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/MoveCountComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/MoveSpeedComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/MoveTargetComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/PosComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/RoadIDComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/SetLinkComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/SoldierTypeComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/UIDComponent.h"
#include "Scripts/SmallGame/Battle/Compoent/ViewComponent.h"
#include "Scripts/SmallGame/Core/Entity.h"
#include "platform/core/Math.h"

namespace SmallGame {

// A forward declaration is enough for the pointer below. GameContex.h includes this header, so
// including it here would close a circle.
class GameContex;

// A tower, soldier, camp controller, request, timer or the clock, according to the components it holds.
//
// A getter gives null for an empty slot. A setter puts a new component into the slot and the old one into the
// pool, so a component fetched before a setter call is stale after it. Texts are taken by value for that
// reason.
class GameEntity : public Varnel::Entity {
public:
    // The context that handed the entity out.
    GameContex* CreateContex = nullptr;

    using Entity::GetComponent;
    using Entity::HasComponent;
    using Entity::RemoveComponent;
    // The functions declared here would hide the base's functions of the same name, were it not
    // for the using lines above. The call inside passes an int and so reaches the base's version.
    bool HasComponent(ComponentType type) const { return HasComponent(static_cast<int>(type)); }
    void RemoveComponent(ComponentType type) { RemoveComponent(static_cast<int>(type)); }

    // T and type are given separately and nothing here ties them together, so the caller must name
    // the class that belongs to the slot. The named getters below take both from one class.
    template <class T>
    T* GetComponent(ComponentType type) const {
        return GetComponent<T>(static_cast<int>(type));
    }

    // Get returns a pointer to const, and the interface types accept it without a cast, so these
    // pointers are for reading. A change goes through the matching setter.
    IUIDComponent* UIDCom() const { return Get<UIDComponent>(); }
    IPosComponent* PosCom() const { return Get<PosComponent>(); }
    IGameTypeComponent* GameTypeCom() const { return Get<GameTypeComponent>(); }
    ILevelComponent* LevelCom() const { return Get<LevelComponent>(); }
    IExpComponent* ExpCom() const { return Get<ExpComponent>(); }
    ICreateExpComponet* CreateExpCom() const { return Get<CreateExpComponent>(); }
    IFlagTypeComponent* FlagCom() const { return Get<FlagTypeComponent>(); }
    // The counterpart of SetSoldierType.
    ISoldierTypeComponent* StCom() const { return Get<SoldierTypeComponent>(); }
    ILinkRoadsComponent* LinkRoadsCom() const { return Get<LinkRoadsComponent>(); }
    ICreateSoldierComponent* CreateSoldierCom() const { return Get<CreateSoldierComponent>(); }
    IDirComponent* DirCom() const { return Get<DirComponent>(); }
    IHealCompoent* HealCom() const { return Get<HealComponent>(); }
    ISetLinkComponent* SetLinkCom() const { return Get<SetLinkComponent>(); }
    ILinePointComponent* LinePointCom() const { return Get<LinePointComponent>(); }
    IMoveSpeedComponent* MoveSpeedCom() const { return Get<MoveSpeedComponent>(); }
    IRoadIDComponent* RoadIDCom() const { return Get<RoadIDComponent>(); }
    IMoveTargetComponent* MoveTargetCom() const { return Get<MoveTargetComponent>(); }
    IMoveCountComponent* MoveCountCom() const { return Get<MoveCountComponent>(); }
    IViewComponent* ViewCom() const { return Get<ViewComponent>(); }
    // Despite the different name, this reads the component that SetBattlePk writes.
    IBattlePkComponent* BattleSetCom() const { return Get<BattlePkComponent>(); }
    ILevelLimitComponent* LevelLimitCom() const { return Get<LevelLimitComponent>(); }
    IBuffComponent* BuffCom() const { return Get<BuffComponent>(); }

    void SetUID(std::string uid);
    void SetGameType(SmallGameType gt);
    void SetFlag(int flag);
    void SetSoldierType(int st);
    void SetView(std::shared_ptr<SoldierInfo> view);
    void SetBattlePk(std::string p1, std::string p2);

    // SetLevel writes this slot too, so a limit that differs from the level's own has to be set
    // after it.
    void SetLevelLimit(int limit);
    // Sets the level limit as well.
    void SetLevel(int lv);
    void SetExp(float exp);
    void SetCreateExp(int tick, float addExp);
    void SetCreateSoldier(int tick);
    void SetHeal(float heal);
    void SetBuff(SgBuffType bt, std::string target, int tick);

    // The list is shared with the caller, not copied.
    void SetLinkRoads(std::shared_ptr<RoadList> roads, int maxCount);
    void SetLink(SetLinkType ctrl, std::string p1, std::string p2, int flag);
    void SetLinePoint(std::string sp, std::string dp);
    void SetRoadID(std::string roadId);

    void SetPos(platform::Vec3 pos);
    void SetDir(platform::Vec3 dir);
    void SetMoveSpeed(float speed);
    // Start, end and the end mark share one component, so they are always replaced together.
    void SetMoveTarget(platform::Vec3 sp, platform::Vec3 dp, bool isMoveEnd);
    void SetMoveCount(int count);

    // The presence of the marker component is the whole state. These ask by enum value while the
    // setters use the component class's id, so both must name the same slot. Asking by enum value
    // also spares this header the includes of the marker classes.
    bool IsDestory() const { return HasComponent(ComponentType::Destroy); }
    bool IsInAttack() const { return HasComponent(ComponentType::AttackState); }
    bool IsFrozen() const { return HasComponent(ComponentType::Frozen); }
    void SetIsDestory(bool isDestory);
    void SetIsInAttack(bool isInAttack);
    void SetIsFrozen(bool isFrozen);

private:
    // Only class T has T's id, so the cast needs no check.
    template <class T>
    const T* Get() const {
        // An empty slot's null passes through static_cast unchanged, which is how the getters come
        // to return null.
        return static_cast<const T*>(GetBaseCom(T::kId));
    }

    template <class TMarker>
    void SetMarker(bool isSet);
};

}  // namespace SmallGame
