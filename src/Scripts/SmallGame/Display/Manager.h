#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "FrameWork/Runtime/Resource/ResLoader.h"
#include "Scripts/ObjjData/ObjWorld.h"
#include "Scripts/SmallGame/Battle/IntentUnit/IBattleDisplay.h"
#include "Scripts/SmallGame/Display/Records/FingerData.h"
#include "Scripts/SmallGame/Display/Records/SceneData.h"
#include "Scripts/SmallGame/Display/Records/SkillData.h"
#include "Scripts/SmallGame/Display/Records/SoldierInfo.h"
#include "Scripts/SmallGame/Display/Records/UniqueRecords.h"
#include "Scripts/SmallGame/Display/SceneObjectPool.h"
#include "Scripts/SmallGame/Display/SmallGameConfig.h"
#include "Scripts/SmallGame/Display/View/UnitLook.h"
#include "Scripts/SmallGame/Fix/LevelData.h"
#include "platform/core/Event.h"

namespace platform {
class Camera;
class Canvas;
class Grid;
class Material;
class UiRect;
}  // namespace platform

namespace SmallGame {

// The display side of one battle: its object world, the scene with everything placed in it, and the decision
// that the battle is over. It shows what the simulation decides and answers its questions about geometry.
//
// The owner builds the scene once, then for each level calls `CreateLevel` before starting the simulation,
// and every frame calls `Update` after stepping it. Each section below has a source file of its own.
class Manager final : public IBattleDisplay {
public:
    using Object = platform::Ref<platform::SceneObject>;

    static constexpr int NeutralCampID = 0;
    static constexpr int SelfCampID = 1;
    // The colours of a tower that a skill is aimed at, and of the marker over it.
    static constexpr platform::Color kSelfAimColor{0, 0, 1, 1};
    static constexpr platform::Color kEnemyAimColor{1, 0, 0, 1};

    Manager();
    ~Manager() override;
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // The scene and its objects (Manager.cpp).

    // Loads the settings and registers the systems. Later calls do nothing.
    void Init(int id);
    // Steps the display world, and notes that play is on screen in this frame.
    void Update();
    // Moves everything out of sight.
    void Dispose();
    // An empty path stands for the standard scene or map.
    void CreateScene(platform::Vec3 pos, const std::string& scenePath, const std::string& mapPath);

    ObjE::ObjWorld& World() { return m_world; }
    const SmallGameConfig& Settings() { return *m_world.UniqueData<TotalConfig>().gameConfig; }
    bool IsVaild() const { return static_cast<bool>(m_root); }

    // Each root is made on first use.
    const Object& Root();
    const Object& TowerRoot() { return SubRoot(m_towerRoot, "TowerRoot"); }
    const Object& ObstacleRoot() { return SubRoot(m_obstacleRoot, "ObstacleRoot"); }
    const Object& DecorationRoot() { return SubRoot(m_decorationRoot, "DecorationRoot"); }
    const Object& SoldierRoot() { return SubRoot(m_soldierRoot, "SoldierRoot"); }
    const Object& LineRoot() { return SubRoot(m_LineRoot, "LineRoot"); }

    // An object from the pool, under the root when no parent is given. The caller places it.
    Object InstantiateObject(const std::string& path, const Object& parent);
    // The object of a unit kind, on its physics layer, with the speech bubble `info` unless that is 0.
    Object InstantiateObject(int id, const Object& parent, int info);
    // A missing template is logged, and an empty object stands in for it.
    static Object NewObject(const std::string& path, const Object& parent);
    // Hands an object of the unit kind `id` back to the pool.
    void DestroyGO(const Object& go, int id);
    void ChangeUnitCollLayer(int id, const platform::SceneObject& go);
    static void ClearAllChildren(const platform::SceneObject& parent);

    // Null when there is no such resource.
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& path) {
        return ::Game::ResLoader::LoadAsset<T>(path);
    }
    static std::string PrefabPath(std::string_view name);
    // Empty for a kind that has no template of its own.
    std::string GetUnitResPath(int id) const;

    template <class T>
    void DestroyAllEntity() {
        for (const auto& entity : m_world.GetAllEntity<T>()) m_world.DestroyEntity(entity);
    }

    // Runs the handler after that many seconds of scaled time, unless the level is cleared before.
    void CallLater(float seconds, std::function<void()> handler);

    static void PlaySoundByID(const std::string& soundPath);
    static void DoShake();

    // Levels and their units (ManagerLevel.cpp).

    static std::shared_ptr<LevelData> LoadLevelData(int id);
    void CreateLevel(int levelID) { CreateLevel(LoadLevelData(levelID)); }
    // Replaces the level, numbers its towers by row and column, and hands them to the simulation.
    void CreateLevel(const std::shared_ptr<LevelData>& data);
    // The same for units that already stand in the scene, numbered in their given order.
    void CreateCustomLevel(const std::shared_ptr<CustomLevelData>& data);
    void ClearLevel();
    // Gives up the aim, drag and tap selection under way, and ends their highlights.
    void CancelInput();

    std::shared_ptr<UnitInfo> CreateUnitInfo(std::shared_ptr<UnitData> data, const Object& trans);
    // Gives a placed tower its look and enters it in the location tables.
    void RegisterTower(const std::shared_ptr<UnitInfo>& tower);
    void RemoveTransUnit(const UnitData& data);
    std::shared_ptr<UnitInfo> FindTransUnit(const UnitData& data);
    std::shared_ptr<UnitInfo> FindTransUnit(const platform::SceneObject& trans);
    // Null for an unknown id, which `GetTowerInfoByID` also logs.
    std::shared_ptr<UnitInfo> FindTower(const std::string& id);
    std::shared_ptr<UnitInfo> GetTowerInfoByID(const std::string& id);
    std::vector<std::shared_ptr<UnitInfo>> GetTowers();

    // Where roads meet; zero for an unknown tower.
    static platform::Vec3 GetTowerCenterPos(const UnitInfo& tower);
    platform::Vec3 GetTowerCenterPos(const std::shared_ptr<UnitData>& tower) override;
    platform::Vec3 GetTowerCenterPos(const std::string& id);
    // Where the overlay sits; zero for a tower without an object.
    static platform::Vec3 GetTowerTopPos(const UnitInfo* tower);

    bool IsTower(int id) const override { return id > UnitID::None && id <= UnitID::TowerMax; }
    static bool IsObstacle(int id) { return id > UnitID::TowerMax && id <= UnitID::ObstacleMax; }
    static bool IsDecoration(int id) { return id > UnitID::ObstacleMax && id <= UnitID::DecorationMax; }
    static bool IsSelf(int campId) { return campId == SelfCampID; }
    static bool IsNeutral(int campId) { return campId == NeutralCampID; }

    std::string GetLevelPath(int level, bool isSpecial);
    static bool IsSpecialLevel(int level) { return level > 10000; }
    static int GetFloorLevel(int level);

    // Cells, screen points and picking (ManagerPicking.cpp).

    // The cell's corner.
    platform::Vec3 CellToWorldPos(platform::Vec3Int cell) const;
    platform::Vec3Int WorldToCellPos(platform::Vec3 worldPos) const;
    // The point on the ground that is seen there.
    platform::Vec3 ScreenToWorldPos(platform::Vec2 screenPos) const;
    platform::Vec3 ScreenToWorldPos(const platform::Camera& camera, platform::Vec2 screenPos) const;
    platform::Vec3 WorldToScreenPos(platform::Vec3 worldPos) const;
    platform::Vec3Int ScreenToCellPos(platform::Vec2 screenPos) const;
    // The same point in the space of `canvas`, or of the scene's canvas when none is given.
    platform::Vec3 WorldToCanvasPos(const Object& canvas, platform::Vec3 worldPos) const;
    platform::Vec3 CellToCanvasPos(platform::Vec3Int cell) const;
    // The point of a UI rectangle, drawn by `uiCamera`, that covers a point of the battlefield.
    platform::Vec2 WorldToOverlayPos(platform::Vec3 worldPos, const platform::UiRect& rectangle,
                                     const platform::Camera& uiCamera) const;
    // Carries the 3D camera there. A new level or a resized screen is framed at once, as soon as the towers
    // stand; otherwise the camera glides, so that going from one screen to another that leaves the field a
    // different area (the menu's and the battle's) does not make the field jump. The glide sets out two
    // frames after the first that asks for a new area, once the new screen has been shown.
    void FrameTowersWithin(const platform::Rect& area);

    // A unit kind's footprint in cells.
    platform::Vec3Int GetSize(int id);
    // Visits the footprint, which reaches from `cell` toward lower x and y, until `visit` answers false.
    static bool ForSizeCell(platform::Vec3Int cell, platform::Vec3Int size,
                            const std::function<bool(platform::Vec3Int)>& visit);
    platform::Vec3 GetCenterPos(platform::Vec3Int size, platform::Vec3Int cell);

    bool TryRaycastTowerInfo(platform::Vec2 screenPos, platform::LayerMask layer,
                             const platform::Camera& camera, std::shared_ptr<UnitInfo>& unit);
    // The nearest object on the segment, if any.
    static Object HorizontalRaycast(platform::Vec3 start, platform::Vec3 end, platform::LayerMask layer);

    // Lines of sight and roads (ManagerRoads.cpp).

    // Finds out which towers see each other; once for each level, when all its units stand.
    void CheckTowerLink();
    bool IsOriginCanLink(const UnitData& start, const UnitData& end);
    bool IsOriginCanLink(const std::string& startId, const std::string& endId) override;
    bool IsAlreadyLink(const UnitData& start, const UnitData& end) { return FindRoad(start, end) != nullptr; }
    bool IsAlreadyLink(const std::string& startId, const std::string& endId);
    static bool IsLimitMaxLink(const UnitData& tower);
    bool IsCanLink(const UnitData& start, const UnitData& end);
    bool IsCanLink(const std::string& startId, const std::string& endId) override;
    // Allows roads between these two towers only, until `RestoreCurrentTowerLink`.
    void ForceCurrentTowerLink(const std::string& oneID, const std::string& otherID);
    void RestoreCurrentTowerLink();
    // Both ends of a road, or two nulls after logging each end that is unknown.
    std::pair<std::shared_ptr<UnitInfo>, std::shared_ptr<UnitInfo>> FindRoadEnds(const std::string& startId,
                                                                                 const std::string& endId);

    // A line that reaches `lerpValue` of the way. A drag line has no end tower and starts without length.
    std::shared_ptr<LineInfo> CreateLine(LineType type, const std::shared_ptr<UnitData>& start,
                                         const std::shared_ptr<UnitData>& end, float lerpValue);
    void CreateTowerLink(const std::shared_ptr<UnitData>& start, const std::shared_ptr<UnitData>& end);
    void CreateTowerLink(const UnitData& start, const UnitData& end, const std::shared_ptr<LineInfo>& line);
    void RemoveTowerLink(const UnitData& start, const UnitData& end);
    static void ChangeLineDisplay(const LineInfo& line, int addOrder);
    static void ChangeLineColor(const LineInfo& line, int campId, bool isForbid);
    void EnableLineBoxCollider(const LineInfo& line);
    // The road that a cut collider belongs to, if any.
    std::shared_ptr<LineInfo> GetLineInfo(const platform::SceneObject& box);
    int GetAlreadyLineCount(const UnitData& tower);
    void UpdateAlreadyLineInfo() const { TowerInfoChangeEvent.Raise(); }
    static platform::Color GetCampColor(int camp);

    // Camps, levels, soldiers and the battle's end (ManagerCamps.cpp).

    void ChangeTowerCamp(const std::shared_ptr<UnitData>& tower, int campId) override;
    void ChangeTowerLevel(const std::shared_ptr<UnitData>& tower, int level) override;
    void ChangeModelCampColor(const Object& go, int campId);
    void ChangeTowerModelByLevel(const UnitInfo& info, int level) const;
    void ChangeModelLevel(const Object& tower, int level) const;
    static void DealLevelUpAni(const UnitInfo& info, int oldFloor, int nextFloor);
    // Dropped when the tower had one in this second or the last.
    void CreateTowerEffect(const UnitInfo& tower, TowerEffectType type);

    void UpdateLevelInfo();
    // The player wins by holding every tower level on the map, and loses by holding none.
    void RefreshCampInfo();
    void DealEndGame(bool isWin);
    float GetCampRate(int campID, bool isIncludeNeutral);

    // `data` is the tower that made the soldier, which may have left the soldier's camp since.
    std::shared_ptr<SoldierInfo> CreateSoldierUnit(const std::shared_ptr<UnitData>& data, int camp,
                                                   platform::Vec3 pos, platform::Vec3 dir,
                                                   const std::string& targetID);
    void DestroySoldierImmediate(const std::shared_ptr<SoldierInfo>& unitInfo) override;
    void DestroySoldierByAni(const std::shared_ptr<SoldierInfo>& unitInfo,
                             const std::string& aniName) override;
    // The marching and the fallen alike.
    void DestroyAllSoldiers();

    // Selection, highlights and skill markers (ManagerHighlights.cpp).

    // Whether the player commands that camp.
    static bool IsCanSelect(int campId);
    // The ring of a tower that a drag starts from or points at, and the ring of a tapped one.
    static void DisplayTowerSelect(const Object& tower, bool isSelect);
    static void DisplayClickSelectTower(const Object& tower, bool isShow);
    void CreateSelfDeleteIcon(const UnitInfo& tower);
    void ClearAllDelect();
    void ClearClickTower();
    std::shared_ptr<FingerTrailInfo> CreateFingerTrial(platform::Vec3 startPos);
    // 0 when no line is being dragged.
    int GetCurrentDragTowerID();

    static UnitLook::Renderers GetTowerRenders(const Object& go);
    static void TowerFrozen(const Object& go, bool isFrozen);
    static void TowerHighLight(const UnitInfo& tower, bool isHigh);

    static bool IsSkillEffectTarget(int campID, SkillEffectType skillType);
    void CreateSkill(SkillEffectType type, int skillIndex);
    static void DisplayTowerSkillSelect(const SkillData& data, bool isShow);
    static void UseSkill(const SkillData& data) { DisplayTowerSkillSelect(data, false); }
    // Tells the skill bar which towers the aim ended on, and removes the marker.
    void EndSkillAim(const std::shared_ptr<SkillData>& marker);

    void RebuildTowerLevelIcon();
    void ShowIcon(bool isShow);
    // How many roads a tower of that level can feed.
    static int GetIconCount(int level);

    static void EnabelTowerBox(const Object& tower, bool isEnable);
    // Leaves only that tower open to touches, until `ClearFocusOnTower`.
    void FocusOnTower(const std::string& towerID);
    void ClearFocusOnTower();
    int GetTowerLevel(const std::string& towerID);
    bool IsSelfTower(const std::string& towerID);

    int ID = 0;
    // Set when the scene is built.
    platform::Ref<platform::Grid> Grid;
    platform::Ref<platform::Camera> Camera3D;
    // Where the scene puts the 3D camera, which frames the field between the battle's HUD and skill bar.
    platform::Vec3 CameraHome{0};
    // The screen size the 3D camera was last framed for; none on a new level.
    platform::Vec2 FramedScreenSize{0};
    // The screen area that the towers were last framed within, and the frame that first asked for it.
    platform::Rect FramedArea;
    std::int64_t AreaFramedSince = -1;
    platform::Ref<platform::Camera> Camera2D;
    platform::Ref<platform::Canvas> Canvas;
    Object Map;
    platform::Plane Plane;

    // From this level on the overlay shows "Max".
    int MaxLevel = 0;
    int MaxFloor = 0;
    // The soldiers shown that are not the player's.
    int OtherSoldierCount = 0;
    // A level is built and its end is not yet decided.
    bool IsPlaying = false;
    bool IsNotChangeLevelModel = false;
    // Presses over the UI do not reach the battlefield.
    bool IsCheckUI = true;
    bool IsForbidBreakLine = false;

    // A tower's level, camp or road count changed.
    platform::Event<> TowerInfoChangeEvent;
    platform::Event<const UnitInfo&> TowerLevelChangeEvent;
    platform::Event<const UnitInfo&> TowerCampChangeEvent;
    platform::Event<const SoldierInfo&> SoldierRemoveEvent;
    platform::Event<const LineData&> LineCreateEvent;
    platform::Event<const LineData&> LineRemoveEvent;
    // Whether the player won. Raised once for a level, possibly in the middle of a simulation tick.
    platform::Event<bool> GameOverEvent;
    // The level is gone, and with it the running skill effects and cooldowns, whose handlers were not run.
    platform::Event<> LevelClearEvent;

private:
    static constexpr int kStepBudget = 1000;
    // Of a drag line where no road can go.
    static constexpr platform::Color m_forbidColor{1, 0, 0, 0.5f};

    static std::string ModelPath(std::string tablePath);

    const Object& SubRoot(Object& root, const char* name);
    void LoadSettings();
    void AddSystems();

    void ClearLevelUnits();
    void ClearLevelDatas();
    void HandToSimulation(std::vector<std::shared_ptr<UnitData>> towers);
    void BeginPlaying();

    std::shared_ptr<LineInfo> FindRoad(const UnitData& start, const UnitData& end);
    // Shows a road to a new end, when the opposing road comes or goes.
    void MoveRoadEnd(LineInfo& road, platform::Vec3 endPos);
    // Puts the road's cut collider along the whole way between its towers, and gives that length.
    float PlaceCutBox(const LineInfo& line);

    void TintWithoutView(const Object& go, int campId);
    void SinkSoldier(const std::shared_ptr<SoldierInfo>& soldier);
    void ForgetSoldier(const SoldierInfo& soldier, bool wasShown);

    void CancelSkillAim();

    // Where the 3D camera shows every tower within the screen area: at `CameraHome` when they fit there,
    // else backed off and slid along its own axes as little as that takes. None before the towers stand.
    std::optional<platform::Vec3> EyeFramingTowersWithin(const platform::Rect& area);

    ObjE::ObjWorld m_world{kStepBudget};
    SceneObjectPool m_pool;
    Object m_root;
    Object m_towerRoot;
    Object m_obstacleRoot;
    Object m_decorationRoot;
    Object m_soldierRoot;
    Object m_LineRoot;
    bool m_isInit = false;
    // By object name and camp, in renderer order.
    std::map<std::pair<std::string, int>, std::vector<std::shared_ptr<platform::Material>>> m_matPool;
};

// The manager that owns a display world, for that world's systems.
inline Manager& ManagerOf(ObjE::IObjWorld& world) {
    return *world.UniqueData<Helper>().Manager;
}

}  // namespace SmallGame
