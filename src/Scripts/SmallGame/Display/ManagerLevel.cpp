/*
 * Starts and clears levels and keeps the tables through which units are found. Starting a level
 * empties the old one, numbers the towers, hands them to the simulation as an intent and then
 * raises IsPlaying. RegisterTower gives a tower its look and enters it in LocationData by origin
 * cell, by covered cell and by ID. Lookups by ID use that table, while lookups by record or scene
 * object search the units in the world.
 */
#include <algorithm>

#include "Scripts/Config/Config.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IntentExtension.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/Records/WaitTimeData.h"
#include "Scripts/SmallGame/Display/System/FingerSystem.h"
#include "Scripts/SmallGame/Display/View/TowerViewCtrl.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"

using namespace platform;

namespace SmallGame {
namespace {

template <class Match>
std::shared_ptr<UnitInfo> FindUnit(ObjE::ObjWorld& world, Match match) {
    // Goes through the units one by one and takes the first match, so the cost grows with their
    // number; null if none matches.
    const auto units = world.GetAllEntity<UnitInfo>();
    const auto found = std::ranges::find_if(units, [&](const auto& unit) { return match(*unit); });
    return found == units.end() ? nullptr : *found;
}

}  // namespace

std::shared_ptr<LevelData> Manager::LoadLevelData(int id) {
    return cfg::tower_game_levelProperty::CopyTo(Config::Table().TowerGameLevelAsset().Get(id));
}

void Manager::CreateLevel(const std::shared_ptr<LevelData>& data) {
    // Tested before ClearLevel, so a missing level leaves the running one untouched.
    if (!data) return Log::Error("关卡文件为空。");
    ClearLevel();

    // The list is copied but the units are shared: filtering and sorting leave data->units as it
    // was, while the IDs given later are seen there too.
    std::vector<std::shared_ptr<UnitData>> towers = data->units;
    std::erase_if(towers, [this](const auto& unit) { return !IsTower(unit->unitID); });
    // Row first, then column, which fixes the IDs: cells (2,0), (0,1) and (1,0) become (1,0),
    // (2,0) and (0,1), numbered 1, 2 and 3.
    std::ranges::stable_sort(towers, {},
                             [](const auto& tower) { return std::pair(tower->cell.y, tower->cell.x); });
    HandToSimulation(std::move(towers));

    // Must follow ClearLevel, which destroys the LevelData entities in the world.
    m_world.CreateEntity(data);
    BeginPlaying();
}

void Manager::CreateCustomLevel(const std::shared_ptr<CustomLevelData>& data) {
    ClearLevel();

    std::vector<std::shared_ptr<UnitData>> units;
    // Nothing is filtered or sorted here, so the IDs follow the order of data->units.
    for (const auto& [unit, object] : data->units) units.push_back(unit);
    HandToSimulation(std::move(units));

    m_world.CreateEntity(data);
    BeginPlaying();
}

void Manager::HandToSimulation(std::vector<std::shared_ptr<UnitData>> towers) {
    int number = 0;
    // Counting starts at 1 and leaves 0 free for GetCurrentDragTowerID to mean no tower. The IDs
    // must be given before the list is moved away.
    for (const auto& tower : towers) tower->ID = ++number;
    LevelDataIntent& intent = IntentExtension::LevelData(Contexs::Server().Intent());
    intent.levelData = std::move(towers);
    intent.manager = this;
}

void Manager::BeginPlaying() {
    // Raised first, because UpdateLevelInfo returns at once while the flag is down.
    IsPlaying = true;
    UpdateLevelInfo();
}

void Manager::ClearLevel() {
    // Comes first, because cancelling an aim or a selection still reaches for the towers, which
    // ClearLevelUnits then destroys.
    CancelInput();
    ClearLevelUnits();
    ClearLevelDatas();
    // No screen has this size, so FrameTowersWithin takes the next call for a changed screen and
    // puts the camera in place at once instead of gliding from the old level.
    FramedScreenSize = Vec2(0);
    LevelClearEvent.Raise();
}

void Manager::CancelInput() {
    CancelSkillAim();
    ClearClickTower();
    for (const auto& finger : m_world.GetAllEntity<FingerData>()) {
        // Fingers outlive the level: they are reset and not destroyed.
        FingerSystem::Reset(m_world, *finger);
        finger->isClick = finger->isUI = false;
    }
}

void Manager::ClearLevelUnits() {
    DestroyAllEntity<EffectInfo>();
    DestroyAllEntity<UnitInfo>();
    DestroyAllEntity<LineInfo>();
    DestroyAllEntity<FingerTrailInfo>();
    DestroyAllEntity<LevelData>();
    DestroyAllEntity<CustomLevelData>();
    // Also sets the count of other camps' soldiers back to 0.
    DestroyAllSoldiers();
    DestroyAllEntity<WaitTimeData>();
    DestroyAllEntity<SkillEffectData>();
    DestroyAllEntity<SkillCoolDown>();
}

void Manager::ClearLevelDatas() {
    // Emptied table by table because unitSizes has to stay; without it GetSize would take each
    // unit for a single cell.
    auto& location = m_world.UniqueData<LocationData>();
    location.towerUnits.clear();
    location.towerOriginUnits.clear();
    location.obstacles.clear();
    location.decorations.clear();
    location.towerIds.clear();
    // Keyed by the addresses of towers that are gone. A new tower at the same address would
    // otherwise inherit an old time and might miss its first effect.
    m_world.UniqueData<TowerEffectData>() = {};
    m_world.UniqueData<CampData>().camps.clear();
    m_world.UniqueData<AlreadyLinkData>().links.clear();
}

std::shared_ptr<UnitInfo> Manager::CreateUnitInfo(std::shared_ptr<UnitData> data, const Object& trans) {
    // Puts the unit into the world only; a tower can be found by ID or cell once RegisterTower has
    // entered it.
    auto unit = std::make_shared<UnitInfo>();
    unit->info = std::move(data);
    unit->SetTransform(trans);
    m_world.CreateEntity(unit);
    return unit;
}

void Manager::RegisterTower(const std::shared_ptr<UnitInfo>& tower) {
    const std::shared_ptr<UnitData>& unit = tower->info;
    ChangeTowerModelByLevel(*tower, unit->level);
    ChangeModelCampColor(tower->transform(), unit->campID);
    // The object may have ended its last level frozen.
    TowerFrozen(tower->transform(), false);

    auto& location = m_world.UniqueData<LocationData>();
    location.towerOriginUnits[unit->cell] = unit;
    location.towerIds[TowerIdOf(*unit)] = tower;
    // Cells run from the origin towards lower x and y: a size of 2 by 2 at (5,3) covers (5,3),
    // (5,2), (4,3) and (4,2). Returning true keeps ForSizeCell going.
    ForSizeCell(unit->cell, GetSize(unit->unitID), [&](Vec3Int cell) {
        location.towerUnits[cell] = unit;
        return true;
    });
}

void Manager::RemoveTransUnit(const UnitData& data) {
    const std::shared_ptr<UnitInfo> unit = FindTransUnit(data);
    if (!unit) return Log::Info("未找到:" + data.ToString());
    // The local pointer holds the unit, and through it the data passed in, until the end of the
    // method.
    m_world.UniqueData<LocationData>().towerIds.erase(TowerIdOf(data));
    m_world.DestroyEntity(unit);
}

std::shared_ptr<UnitInfo> Manager::FindTransUnit(const UnitData& data) {
    // Compares addresses, so a copy of the record with equal values finds nothing.
    return FindUnit(m_world, [&](const UnitInfo& unit) { return unit.info.get() == &data; });
}

std::shared_ptr<UnitInfo> Manager::FindTransUnit(const SceneObject& trans) {
    return FindUnit(m_world, [&](const UnitInfo& unit) { return unit.transform().Get() == &trans; });
}

std::shared_ptr<UnitInfo> Manager::FindTower(const std::string& id) {
    // Says nothing about an unknown ID; GetTowerInfoByID is the same lookup with a log entry.
    const auto& towers = m_world.UniqueData<LocationData>().towerIds;
    const auto found = towers.find(id);
    return found == towers.end() ? nullptr : found->second;
}

std::shared_ptr<UnitInfo> Manager::GetTowerInfoByID(const std::string& id) {
    std::shared_ptr<UnitInfo> tower = FindTower(id);
    if (!tower) Log::Info("ID未找到:" + id);
    return tower;
}

std::vector<std::shared_ptr<UnitInfo>> Manager::GetTowers() {
    auto units = m_world.GetAllEntity<UnitInfo>();
    // Works on this method's own list, so the world keeps its other units.
    std::erase_if(units, [this](const auto& unit) { return !IsTower(unit->info->unitID); });
    return units;
}

Vec3 Manager::GetTowerCenterPos(const UnitInfo& tower) {
    return NamedChild(*tower.transform(), "F_Select")->Position();
}

Vec3 Manager::GetTowerCenterPos(const std::shared_ptr<UnitData>& tower) {
    return GetTowerCenterPos(TowerIdOf(*tower));
}

Vec3 Manager::GetTowerCenterPos(const std::string& id) {
    const std::shared_ptr<UnitInfo> tower = FindTower(id);
    // A tower that is not registered gives the zero point, which a caller cannot tell from a tower
    // standing there.
    return tower ? GetTowerCenterPos(*tower) : Vec3(0);
}

Vec3 Manager::GetTowerTopPos(const UnitInfo* tower) {
    if (!tower || !tower->transform()) return Vec3(0);
    const auto index = tower->transform()->GetComponent<Game::FUniversalPanel>();
    return index ? index->GetFObject("F_IconPos")->Position() : Vec3(0);
}

std::string Manager::GetLevelPath(int level, bool isSpecial) {
    const SmallGameConfig& settings = Settings();
    const std::string stem = isSpecial ? settings.specialRootPath + settings.specialPrefix
                                       : settings.levelRootPath + settings.levelPrefix;
    return stem + NumberText::Write(level);
}

int Manager::GetFloorLevel(int level) {
    return TowerViewCtrl::GetFloorLevel(level);
}

}  // namespace SmallGame
