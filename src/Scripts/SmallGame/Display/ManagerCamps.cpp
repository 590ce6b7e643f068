/*
 * Carries out changes of a tower's camp or level, brings soldiers in and takes them out, and
 * decides from the tower levels when a battle is won or lost. A tower change is stored in the
 * shared UnitData before the model, sound and effects follow it, and then CampData is added up
 * again. That sum can end the battle, which lowers IsPlaying so that it cannot end twice. Soldiers
 * are coloured through the same path as towers, and those of other camps are counted while they
 * are shown.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/Records/WaitTimeData.h"
#include "Scripts/SmallGame/Display/View/SoldierViewCtrl.h"
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/render/components/ParticleEmitter.h"

using namespace platform;

namespace SmallGame {
namespace {

constexpr std::int64_t kSecondsBetweenEffects = 2;
constexpr float kEffectSeconds = 5;
constexpr float kSmokeOpacity = 144.0f / 255;
constexpr float kSecondsBeforeSinking = 0.6f;
constexpr float kSinkDepth = 0.05f;
constexpr float kSinkSpeed = 0.05f;

// Null for a value that names no effect.
const char* EffectName(TowerEffectType type) {
    switch (type) {
        case TowerEffectType::Smoke:
            return "Effect_Smoke";
        case TowerEffectType::LevelUp:
            return "Effect_LevelUp";
        case TowerEffectType::LevelDown:
            return "Effect_LevelDown";
    }
    return nullptr;
}

void PlayAnimation(const Ref<SceneObject>& object, std::string_view state) {
    if (!object) return;
    if (const auto animator = object->GetComponentInChildren<Animator>()) animator->Play(state);
}

// A camp that holds no tower has no entry in the sums and counts as 0.
int LevelsOf(const CampData& sums, int camp) {
    const auto found = sums.camps.find(camp);
    return found == sums.camps.end() ? 0 : found->second;
}

bool IsShown(const SoldierInfo& soldier) {
    return soldier.transform() && soldier.transform()->ActiveSelf();
}

}  // namespace

void Manager::ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) {
    if (campId == tower->campID) return;
    // The unit is looked up before anything is written, so a tower without one keeps its old camp.
    const std::shared_ptr<UnitInfo> info = FindTransUnit(*tower);
    if (!info) return Log::Info("找不到升级数据");

    // Taken by reference, so that setting it to null clears the stored selection. A tower that
    // changes hands loses its click ring along with it.
    if (std::shared_ptr<UnitInfo>& selected = m_world.UniqueData<FingerClickData>().clickTower;
        selected == info) {
        selected = nullptr;
        DisplayClickSelectTower(info->transform(), false);
    }
    // The smoke takes its colour from the unit's campID, and the unit holds this same record, so
    // the new camp must be stored before CreateTowerEffect runs.
    tower->campID = campId;
    ChangeModelCampColor(info->transform(), campId);
    CreateTowerEffect(*info, TowerEffectType::Smoke);
    // Listeners of TowerCampChangeEvent find the sums already renewed. If this change decides the
    // battle, GameOverEvent reaches its listeners before that event does.
    UpdateLevelInfo();
    if (IsSelf(campId)) PlaySoundByID("Sound/ChangeCamp");
    TowerCampChangeEvent.Raise(*info);
}

void Manager::ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) {
    if (level == tower->level) return;
    const std::shared_ptr<UnitInfo> info = FindTransUnit(*tower);
    if (!info) return Log::Info("找不到升级数据");

    // The exchange stores the new level and hands back the old one, so both floors can be compared
    // although the record is already changed. Levels that share a floor change neither model,
    // sound nor effect.
    const int oldFloor = GetFloorLevel(std::exchange(tower->level, level));
    const int newFloor = GetFloorLevel(level);
    if (newFloor != oldFloor) {
        const bool rose = newFloor > oldFloor;
        ChangeTowerModelByLevel(*info, level);
        if (IsSelf(tower->campID)) PlaySoundByID(rose ? "Sound/LevelUp" : "Sound/LevelDown");
        // Passes the real old floor, so that a tower leaving the highest floor plays its way down;
        // ChangeTowerModelByLevel passes 0 as the old floor instead.
        DealLevelUpAni(*info, oldFloor, newFloor);
        CreateTowerEffect(*info, rose ? TowerEffectType::LevelUp : TowerEffectType::LevelDown);
    }
    // Raised before the sums are renewed, the other way round from a camp change, so a listener
    // that reads CampData here still gets the totals from before.
    TowerLevelChangeEvent.Raise(*info);
    UpdateLevelInfo();
}

void Manager::ChangeModelCampColor(const Object& go, int campId) {
    if (auto* tower = go->FindComponent<TowerViewCtrl>()) {
        tower->ChangeTowerCamp(static_cast<CampType>(campId));
    } else if (auto* soldier = go->FindComponent<SoldierViewCtrl>()) {
        soldier->ChangeCamp(static_cast<CampType>(campId));
    } else {
        TintWithoutView(go, campId);
    }
}

void Manager::TintWithoutView(const Object& go, int campId) {
    static constexpr UnitLook::Tint kFromRed[] = {
        {0.6f, 1, 0}, {0, 1, 0}, {0.32f, 1, 0}, {0.1f, 1, 0.2f}, {0.8f, 1, 0}};

    const UnitLook::Renderers renderers = GetTowerRenders(go);
    // The first object of a name and camp is tinted and leaves its materials in the pool; later
    // ones of the same name and camp take those and so share them.
    auto& materials = m_matPool[{go->Name(), campId}];
    if (materials.empty()) {
        UnitLook::SetCampTint(renderers, kFromRed, campId);
        for (const auto& renderer : renderers) materials.push_back(renderer->SharedMaterial());
        return;
    }
    // The pool is filled by an object of the same name, but the counts may differ: with three
    // materials and two renderers, only the first two are used.
    for (std::size_t i = 0; i < std::min(renderers.size(), materials.size()); ++i)
        renderers[i]->SetMaterial(materials[i]);
}

void Manager::ChangeTowerModelByLevel(const UnitInfo& info, int level) const {
    ChangeModelLevel(info.transform(), level);
    DealLevelUpAni(info, 0, GetFloorLevel(level));
}

void Manager::ChangeModelLevel(const Object& tower, int level) const {
    // The flag holds back only the model; DealLevelUpAni still runs after this in
    // ChangeTowerModelByLevel.
    if (IsNotChangeLevelModel) return;
    if (auto* view = tower->FindComponent<TowerViewCtrl>()) view->ChangeTowerLevel(level);
}

void Manager::DealLevelUpAni(const UnitInfo& info, int oldFloor, int nextFloor) {
    if (info.info->unitID != UnitID::TowerMaster) return;
    // Leaving the highest floor is tested before reaching it, and moves between lower floors play
    // nothing.
    if (oldFloor == TowerViewCtrl::kHighestFloor) {
        PlayAnimation(info.transform(), "Leve Down");
    } else if (nextFloor == TowerViewCtrl::kHighestFloor) {
        PlayAnimation(info.transform(), "Leve Up");
    }
}

void Manager::CreateTowerEffect(const UnitInfo& tower, TowerEffectType type) {
    const std::int64_t now = WallClock::UnixSeconds();
    // One effect per tower within two seconds, whatever its type. A tower seen for the first time
    // is entered with the present time and passes. With 100 stored, a call at 101 is dropped and
    // leaves the 100 in place, while one at 102 plays and stores 102. The absolute difference
    // keeps a clock that was set far back from blocking effects until it catches up.
    const auto [last, isFirst] =
        m_world.UniqueData<TowerEffectData>().towerEffectTime.try_emplace(&tower, now);
    if (!isFirst && std::abs(now - last->second) < kSecondsBetweenEffects) return;
    last->second = now;

    const char* name = EffectName(type);
    if (!name) return;
    const Object object = InstantiateObject(PrefabPath(name), nullptr);
    object->SetPosition(GetTowerCenterPos(tower));
    if (type == TowerEffectType::Smoke) {
        const auto smoke = object->GetComponentInChildren<ParticleEmitter>();
        if (smoke) smoke->StartColor = GetCampColor(tower.info->campID).WithAlpha(kSmokeOpacity);
    }

    auto effect = std::make_shared<EffectInfo>();
    effect->SetTransform(object);
    effect->waitTime = kEffectSeconds;
    // The effect owns this handler, so a shared pointer in it would make the effect keep itself
    // alive; the weak one does not.
    effect->handler = [this, self = std::weak_ptr(effect)] { m_world.DestroyEntity(self.lock()); };
    m_world.CreateEntity(effect);
}

void Manager::UpdateLevelInfo() {
    // Changes made outside a battle neither add up the sums nor end a game.
    if (!IsPlaying) return;
    RefreshCampInfo();
    TowerInfoChangeEvent.Raise();
}

void Manager::RefreshCampInfo() {
    auto& sums = m_world.UniqueData<CampData>();
    sums = {};
    // towerOriginUnits has one entry per tower. towerUnits lists a tower under each cell it
    // covers, and would count large towers several times.
    for (const auto& [cell, tower] : m_world.UniqueData<LocationData>().towerOriginUnits) {
        sums.camps[tower->campID] += tower->level;
        sums.totalLevel += tower->level;
    }
    const int own = LevelsOf(sums, SelfCampID);
    // Neutral levels are part of the total, so they must be taken as well: 8 own levels out of 11
    // play on even if the other 3 are neutral, and 11 out of 11 win.
    if (own < 1) {
        DealEndGame(false);
    } else if (own >= sums.totalLevel) {
        DealEndGame(true);
    }
}

void Manager::DealEndGame(bool isWin) {
    // The flag falls before the aim is cancelled and the event raised, so a tower change made by a
    // listener cannot end the battle a second time.
    if (!std::exchange(IsPlaying, false)) return;
    CancelSkillAim();
    GameOverEvent.Raise(isWin);
}

float Manager::GetCampRate(int campID, bool isIncludeNeutral) {
    const auto& sums = m_world.UniqueData<CampData>();
    // With 6 own levels, 4 neutral ones and a total of 16, the rate is 6/12 = 0.5 without the
    // neutral camp and 6/16 = 0.375 with it. A total of 0 gives 0 rather than a division by zero.
    const int total = sums.totalLevel - (isIncludeNeutral ? 0 : LevelsOf(sums, NeutralCampID));
    return total > 0 ? static_cast<float>(LevelsOf(sums, campID)) / static_cast<float>(total) : 0;
}

std::shared_ptr<SoldierInfo> Manager::CreateSoldierUnit(const std::shared_ptr<UnitData>& data, int camp,
                                                        Vec3 pos, Vec3 dir, const std::string& targetID) {
    const std::string& model = Config::Table().TowerGameSoldierAsset().Get(data->unitID).SoldierModel;
    const Object object = InstantiateObject(ModelPath(model), SoldierRoot());
    ChangeModelCampColor(object, camp);
    object->SetPosition(pos);
    object->SetLocalRotation(LookRotation(dir));
    PlayAnimation(object, "walk");

    auto soldier = std::make_shared<SoldierInfo>();
    soldier->SetTransform(object);
    soldier->posD.pos = pos;
    // The soldier keeps the camp it set out with, since its tower may change hands while it walks.
    soldier->camp = camp;
    soldier->createTower = data;
    // An unknown target ID leaves targetTower null, which DestroySoldierImmediate allows for.
    if (const auto target = FindTower(targetID)) soldier->targetTower = target->info;
    m_world.CreateEntity(soldier);
    // ForgetSoldier takes the soldier off the count by the same test, so the two conditions must
    // stay alike.
    if (IsShown(*soldier) && !IsSelf(camp)) ++OtherSoldierCount;
    return soldier;
}

void Manager::DestroySoldierImmediate(const std::shared_ptr<SoldierInfo>& unitInfo) {
    const UnitData* target = unitInfo->targetTower.get();
    const bool isOwnAttack = IsSelf(unitInfo->createTower->campID) && target && !IsSelf(target->campID);
    if (isOwnAttack && Time::Scale() == 1) PlaySoundByID("Sound/AttackTower");

    // IsShown reads the soldier's object, so it is asked before the entity is destroyed.
    const bool wasShown = IsShown(*unitInfo);
    m_world.DestroyEntity(unitInfo);
    ForgetSoldier(*unitInfo, wasShown);
}

void Manager::DestroySoldierByAni(const std::shared_ptr<SoldierInfo>& unitInfo, const std::string& aniName) {
    PlayAnimation(unitInfo->transform(), aniName);
    // The soldier leaves the count and the event is raised at once, while the body sinks 0.6
    // seconds later. The captured pointer keeps the record alive until then.
    CallLater(kSecondsBeforeSinking, [this, unitInfo] { SinkSoldier(unitInfo); });
    ForgetSoldier(*unitInfo, IsShown(*unitInfo));
}

void Manager::DestroyAllSoldiers() {
    DestroyAllEntity<SoldierInfo>();
    DestroyAllEntity<SoldierDieData>();
    OtherSoldierCount = 0;
}

// The view is left without an object, for which the position system removes it.
void Manager::SinkSoldier(const std::shared_ptr<SoldierInfo>& soldier) {
    if (!soldier->transform()) return;
    auto fallen = std::make_shared<SoldierDieData>();
    fallen->info = soldier;
    // The object passes from the soldier to the fallen body, so that one record alone moves it
    // from here on.
    fallen->SetTransform(soldier->TakeTransform());
    const Vec3 ground = fallen->transform()->Position();
    fallen->posD.pos = ground;
    fallen->DirD.dir = {0, -kSinkDepth, 0};
    // The direction is also the whole way down and not a unit vector: from a height of 0 the body
    // ends at -0.05.
    fallen->sePosD = {ground, ground + fallen->DirD.dir};
    fallen->speedD.speed = kSinkSpeed;
    m_world.CreateEntity(fallen);
}

void Manager::ForgetSoldier(const SoldierInfo& soldier, bool wasShown) {
    if (wasShown && !IsSelf(soldier.camp)) --OtherSoldierCount;
    SoldierRemoveEvent.Raise(soldier);
}

}  // namespace SmallGame
