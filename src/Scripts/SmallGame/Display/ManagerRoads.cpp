/*
 * Works out which towers may be joined and keeps the roads that join them. TowerLinkData holds who
 * can see whom, as measured by CheckTowerLink, and AlreadyLinkData holds the roads that exist;
 * both are keyed by the address of the start tower's UnitData and have a direction. A new road is
 * entered in the table, shortened if an enemy road comes the other way, and only then drawn and
 * announced. Removing it gives the opposite road its full length back.
 */
#include <algorithm>
#include <array>

#include "Scripts/SmallGame/Battle/Entity/ContexExtension.h"
#include "Scripts/SmallGame/Battle/Entity/Contexs.h"
#include "Scripts/SmallGame/Display/Manager.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/components/SpriteRenderer.h"

using namespace platform;

namespace SmallGame {
namespace {

constexpr float kCutColliderWidth = 0.05f;

// The ray starts inside its own tower, which it therefore misses, and may hit one collider: the far tower's.
bool IsInSight(Vec3 fromCenter, Vec3 toCenter, LayerMask mask) {
    const Vec3 eye = fromCenter + Vec3(0, 0.01f, 0);
    // Room for two hits is enough, since the second already settles it: a tower standing between
    // gives itself and the far one, which makes 2 and blocks the view.
    std::array<RaycastHit, 2> hits;
    return Physics::Raycast({eye, Normalized(toCenter - eye)}, glm::distance(eye, toCenter), mask, hits) <= 1;
}

}  // namespace

void Manager::CheckTowerLink() {
    auto& sight = m_world.UniqueData<TowerLinkData>();
    // Also drops the links saved by ForceCurrentTowerLink, so a restore after this keeps the new
    // measurement.
    sight = {};
    const auto towers = GetTowers();
    for (const auto& from : towers) {
        for (const auto& to : towers) {
            // Each direction is tested by its own ray, so 10 towers take 90 rays. A tower that
            // sees no other gets no entry.
            if (from != to &&
                IsInSight(GetTowerCenterPos(*from), GetTowerCenterPos(*to), Settings().SightMask())) {
                sight.links[from->info.get()].insert(to->info.get());
            }
        }
    }
}

bool Manager::IsOriginCanLink(const UnitData& start, const UnitData& end) {
    const auto& links = m_world.UniqueData<TowerLinkData>().links;
    const auto seen = links.find(&start);
    return seen != links.end() && seen->second.contains(&end);
}

bool Manager::IsOriginCanLink(const std::string& startId, const std::string& endId) {
    const auto [start, end] = FindRoadEnds(startId, endId);
    // FindRoadEnds gives both towers or neither, so testing the first is enough.
    return start && IsOriginCanLink(*start->info, *end->info);
}

bool Manager::IsAlreadyLink(const std::string& startId, const std::string& endId) {
    const auto start = GetTowerInfoByID(startId);
    const auto end = GetTowerInfoByID(endId);
    return start && end && IsAlreadyLink(*start->info, *end->info);
}

bool Manager::IsLimitMaxLink(const UnitData& tower) {
    const GameEntity* entity = ContexExtension::GetCurUIDEntity(Contexs::Server().Game(), TowerIdOf(tower));
    // A tower that the simulation does not know counts as full and can start no road.
    return !entity || !entity->LinkRoadsCom()->IsCanLink();
}

bool Manager::IsCanLink(const UnitData& start, const UnitData& end) {
    // Only the start tower's limit counts, so a tower that is full can still be the end of a road.
    return !IsLimitMaxLink(start) && IsOriginCanLink(start, end) && !IsAlreadyLink(start, end);
}

bool Manager::IsCanLink(const std::string& startId, const std::string& endId) {
    const auto [start, end] = FindRoadEnds(startId, endId);
    return start && IsCanLink(*start->info, *end->info);
}

void Manager::ForceCurrentTowerLink(const std::string& oneID, const std::string& otherID) {
    Log::Info("--尝试强制唯一连接线路");
    const auto one = GetTowerInfoByID(oneID);
    const auto other = GetTowerInfoByID(otherID);
    if (!one || !other) return;
    auto& sight = m_world.UniqueData<TowerLinkData>();
    // Saved only once: forcing A to B and then C to D still keeps the full set from before the
    // first call, and not the forced pair.
    if (!sight.originLinks) sight.originLinks = sight.links;
    // Both directions are entered, because the table is asked by start tower. Roads that already
    // exist are not touched.
    sight.links = {{one->info.get(), {other->info.get()}}, {other->info.get(), {one->info.get()}}};
}

void Manager::RestoreCurrentTowerLink() {
    Log::Info("--还原连接线路");
    auto& sight = m_world.UniqueData<TowerLinkData>();
    // The saved set is kept after the restore, and without one the links stay as they are.
    if (sight.originLinks) sight.links = *sight.originLinks;
}

std::pair<std::shared_ptr<UnitInfo>, std::shared_ptr<UnitInfo>> Manager::FindRoadEnds(
    const std::string& startId, const std::string& endId) {
    auto start = FindTower(startId);
    auto end = FindTower(endId);
    if (start && end) return {std::move(start), std::move(end)};
    // Each missing end is logged on its own, so both messages can appear for one call.
    if (!start) Log::Info("开始塔未找到:" + startId);
    if (!end) Log::Info("结束塔未找到:" + endId);
    return {};
}

std::shared_ptr<LineInfo> Manager::FindRoad(const UnitData& start, const UnitData& end) {
    const auto& links = m_world.UniqueData<AlreadyLinkData>().links;
    // Looks in one direction only: a road from A to B is not found when asked from B to A.
    const auto roads = links.find(&start);
    if (roads == links.end()) return nullptr;
    const auto road = roads->second.find(&end);
    return road == roads->second.end() ? nullptr : road->second;
}

std::shared_ptr<LineInfo> Manager::CreateLine(LineType type, const std::shared_ptr<UnitData>& start,
                                              const std::shared_ptr<UnitData>& end, float lerpValue) {
    auto line = std::make_shared<LineInfo>();
    line->info = {type, start, end};
    line->startPos = GetTowerCenterPos(start);
    // Any other type of line starts with no length, at its own tower, and the end tower is not
    // asked for a position.
    const Vec3 target = type == LineType::Tower ? GetTowerCenterPos(end) : line->startPos;
    // For towers at x = 0 and x = 4, a value of 0.25 ends the line at x = 1, and values above 1
    // stop at the far tower.
    line->endPos = glm::mix(line->startPos, target, std::clamp(lerpValue, 0.0f, 1.0f));
    m_world.CreateEntity(line);
    return line;
}

void Manager::CreateTowerLink(const std::shared_ptr<UnitData>& start, const std::shared_ptr<UnitData>& end) {
    CreateTowerLink(*start, *end, CreateLine(LineType::Tower, start, end, 1));
}

void Manager::CreateTowerLink(const UnitData& start, const UnitData& end,
                              const std::shared_ptr<LineInfo>& line) {
    // A second road in the same direction is refused: the one in the table stays and the new line
    // is destroyed.
    if (!m_world.UniqueData<AlreadyLinkData>().links[&start].try_emplace(&end, line).second) {
        Log::Error("连接异常");
        m_world.DestroyEntity(line);
        return;
    }
    const std::shared_ptr<LineInfo> reverse = FindRoad(end, start);
    // Roads of two camps meet halfway: between x = 0 and x = 4 both end at x = 2. Roads of the
    // same camp both keep their full length.
    if (reverse && start.campID != end.campID) {
        line->endPos = glm::mix(line->startPos, line->endPos, 0.5f);
        MoveRoadEnd(*reverse, line->endPos);
    }
    // Drawn from endPos, so it has to come after the shortening above.
    ChangeLineDisplay(*line, 0);
    ChangeLineColor(*line, start.campID, false);
    LineCreateEvent.Raise(line->info);
    if (IsCanSelect(start.campID)) {
        PlaySoundByID("Sound/LinkTower");
        EnableLineBoxCollider(*line);
    }
}

void Manager::RemoveTowerLink(const UnitData& start, const UnitData& end) {
    auto& links = m_world.UniqueData<AlreadyLinkData>().links;
    if (!links.contains(&start)) return Log::Info("找不到链接信息");
    const std::shared_ptr<LineInfo> line = FindRoad(start, end);
    if (!line) return Log::Info("找不到链接");

    // Lets the opposite road reach this road's start tower again. If both belonged to one camp it
    // already ended there, and nothing moves.
    if (const auto reverse = FindRoad(end, start)) MoveRoadEnd(*reverse, line->startPos);
    links[&start].erase(&end);
    // The local pointer keeps the record alive for the icon and the event below.
    m_world.DestroyEntity(line);
    if (const auto icon = line->delectData.lock()) m_world.DestroyEntity(icon);
    LineRemoveEvent.Raise(line->info);
}

void Manager::ChangeLineDisplay(const LineInfo& line, int addOrder) {
    const Vec3 span = line.endPos - line.startPos;
    // A span shorter than about 0.03 (its square is compared with 0.001) has no usable direction,
    // so the road keeps the rotation it had.
    if (glm::dot(span, span) > 0.001f) line.transform()->SetRotation(LookRotation(span));
    line.transform()->SetPosition(glm::mix(line.startPos, line.endPos, 0.5f));

    // The player's roads are drawn two orders higher, so they lie above others given the same
    // addOrder.
    const int order = addOrder + (IsSelf(line.info.startTower->campID) ? 2 : 0);
    line.renderer->SortingOrder = line.bgRen->SortingOrder = order;
    // The two sprites are stretched along different axes of their own, x for one and y for the
    // other, to the same length.
    line.renderer->Size.x = line.bgRen->Size.y = glm::length(span);
}

void Manager::ChangeLineColor(const LineInfo& line, int campId, bool isForbid) {
    if (!line.bgRen) return;
    // A forbidden road hides this sprite and shows the background alone, in the forbidden colour.
    line.renderer->Object().SetActive(!isForbid);
    line.bgRen->Tint = isForbid ? m_forbidColor : GetCampColor(campId);
}

// The collider spans the whole way between the towers, also while the road is shown only to the middle.
void Manager::EnableLineBoxCollider(const LineInfo& line) {
    const Object holder = NamedChild(*line.transform(), "F_Box");
    holder->SetLayer(Settings().lineLayer);
    const auto box = holder->GetOrAddComponent<BoxCollider>();
    // PlaceCutBox moves the holder to the middle of the way and returns the length, which becomes
    // the box's depth along the road.
    box->Size = {kCutColliderWidth, 1, PlaceCutBox(line)};
    box->SetEnabled(true);
}

// The collider's holder is a child of the road, which moves to the middle of what is shown of it.
float Manager::PlaceCutBox(const LineInfo& line) {
    const Vec3 start = GetTowerCenterPos(line.info.startTower);
    const Vec3 end = GetTowerCenterPos(line.info.endTower);
    NamedChild(*line.transform(), "F_Box")->SetPosition(glm::mix(start, end, 0.5f));
    return glm::distance(start, end);
}

void Manager::MoveRoadEnd(LineInfo& road, Vec3 endPos) {
    road.endPos = endPos;
    // Redrawing moves the road and its child with it, so the box has to be put back afterwards.
    // Its size still fits, since the towers have not moved.
    ChangeLineDisplay(road, 0);
    const auto box = NamedChild(*road.transform(), "F_Box")->GetComponent<BoxCollider>();
    // Roads from towers that cannot be selected were given no box by CreateTowerLink, and there is
    // nothing to put back.
    if (box && box->Enabled()) PlaceCutBox(road);
}

std::shared_ptr<LineInfo> Manager::GetLineInfo(const SceneObject& box) {
    for (const auto& [start, roads] : m_world.UniqueData<AlreadyLinkData>().links) {
        for (const auto& [end, line] : roads) {
            // Expects the holder of the box, whose parent is the road itself.
            if (line->transform() == box.Parent()) return line;
        }
    }
    return nullptr;
}

int Manager::GetAlreadyLineCount(const UnitData& tower) {
    const auto& links = m_world.UniqueData<AlreadyLinkData>().links;
    const auto roads = links.find(&tower);
    // Counts the roads that start at this tower, not those that arrive.
    return roads == links.end() ? 0 : static_cast<int>(roads->second.size());
}

Color Manager::GetCampColor(int camp) {
    switch (static_cast<CampType>(camp)) {
        case CampType::Blue:
            return Color::FromRgb(0x6169d2);
        case CampType::Red:
            return Color::FromRgb(0xf34b4a);
        case CampType::Green:
            return Color::FromRgb(0x42c17e);
        case CampType::Yellow:
            return Color::FromRgb(0xffb253);
        case CampType::Pink:
            return Color::FromRgb(0x831489);
        default:
            // Any camp without a colour of its own is shown in opaque grey.
            return {0.5f, 0.5f, 0.5f, 1};
    }
}

}  // namespace SmallGame
