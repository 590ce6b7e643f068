/*
 * Sets up one battle's display world and manages the life of its scene objects. Init loads the
 * settings into the world's shared data, registers the systems, and then gives the pool its root
 * and NewObject. From there objects travel in a loop: a unit id becomes a resource path, the pool
 * hands out an object for it, layer and speech bubble are set, and DestroyGO gives it back. Scene
 * requests and timers are stored as entities in the world that Update steps.
 */
#include "Scripts/SmallGame/Display/Manager.h"

#include <fmt/format.h>

#include "FrameWork/Runtime/Audio.h"
#include "FrameWork/Runtime/PlatformHelper.h"
#include "Scripts/Config/Config.h"
#include "Scripts/ObjjData/RealTime/MoveSystems.h"
#include "Scripts/SmallGame/Display/NamedChildren.h"
#include "Scripts/SmallGame/Display/System/BuildSystems.h"
#include "Scripts/SmallGame/Display/System/DestroySystem.h"
#include "Scripts/SmallGame/Display/System/FingerSystem.h"
#include "Scripts/SmallGame/Display/System/RoadSystems.h"
#include "Scripts/SmallGame/Display/System/SkillSystems.h"
#include "Scripts/SmallGame/Display/System/WaitTimeSystem.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/PlayOnScreen.h"
#include "platform/scene/resources/Template.h"

using namespace platform;

namespace SmallGame {
namespace {

const Vec3 kOutOfSight{999, 999, 999};

// The comma fold runs left to right, so the systems enter the world in the order of the template
// arguments.
template <class... Systems>
void AddInOrder(ObjE::ObjWorld& world) {
    (world.AddSystem(std::make_unique<Systems>()), ...);
}

void SetSpeechBubble(SceneObject& speaker, int info) {
    Ref<SceneObject> holder = speaker.Find("Speek");
    // Cleared before `info` is checked, because a pooled object may still carry the bubble of its
    // last use; an `info` of 0 then leaves it without one.
    if (holder) Manager::ClearAllChildren(*holder);
    if (info <= 0) return;
    if (!holder) holder = SceneObject::Create("Speek", speaker);
    // The stand-in for a missing bubble goes under the holder as well, so that the next bubble replaces it.
    const Ref<SceneObject> bubble =
        Manager::NewObject(fmt::format("SmallGame/Prefab/Speek/SpeekRoot_{}", info), holder);
    if (bubble->Parent() != holder) bubble->SetParent(holder, Keep::LocalPose);
}

}  // namespace

Manager::Manager() = default;
Manager::~Manager() = default;

void Manager::Init(int id) {
    // The exchange hands back the old flag, so a second call leaves before it can overwrite ID.
    if (std::exchange(m_isInit, true)) return;
    ID = id;
    LoadSettings();
    AddSystems();
    m_world.UniqueData<Helper>().Manager = this;
    // ID must be set by now, since Root() makes the root here and names it after the battle: id 3
    // gives "Root3".
    m_pool.Init(Root(), &Manager::NewObject);
}

// Every battle steps here, the campaign's, the tutorial's and the developer scene's alike. Its soldiers march
// whether or not the player touches anything, and a player who watches them sees every picture.
void Manager::Update() {
    PlayOnScreen::NoteFrame();
    m_world.Update();
}

void Manager::LoadSettings() {
    std::shared_ptr<const SmallGameConfig>& settings = m_world.UniqueData<TotalConfig>().gameConfig;
    settings = LoadAsset<SmallGameConfig>("GameConfig");
    if (!settings) {
        Log::Error("GameConfig配置表未找到");
        // Settings() dereferences this pointer unchecked, so a default config stands in after a
        // failed load. Unit sizes and MaxLevel are then not filled in.
        settings = std::make_shared<SmallGameConfig>();
        return;
    }
    for (const auto& unit : settings->units)
        m_world.UniqueData<LocationData>().unitSizes[unit.type] = unit.size;
    MaxLevel = settings->maxLevel;
}

void Manager::AddSystems() {
    AddInOrder<SceneSystem, LevelSystem, DestroySystem, RealTime::PosSystem, RealTime::LineMoveSystem,
               LineSystem, FingerSystem, DestroyFingerSystem, CustomLevelSystem, WaitTimeSystem,
               WaitUnscaleTimeSystem, AiLinkSystem, FingerDelectCreateSystem, FingerSkillSystem,
               UpdateActionSystem, SkillEffectSystem>(m_world);
}

void Manager::Dispose() {
    // UnitID::None is no tower, so DestroyGO skips its tower resets and just moves the root away
    // and pushes it to the pool.
    if (m_root) DestroyGO(m_root, UnitID::None);
}

void Manager::CreateScene(Vec3 pos, const std::string& scenePath, const std::string& mapPath) {
    auto scene = std::make_shared<SceneData>();
    scene->position = pos;
    scene->scenePath = scenePath.empty() ? PrefabPath("Scene") : scenePath;
    scene->mapPath = mapPath.empty() ? PrefabPath("SmallGameMap") : mapPath;
    // Has to come before CreateEntity, because it destroys every SceneData entity and would take
    // the new request too.
    DestroyAllEntity<SceneData>();
    m_world.CreateEntity(scene);
}

const Manager::Object& Manager::Root() {
    if (!m_root) m_root = SceneObject::Create(fmt::format("Root{}", ID));
    return m_root;
}

// `root` refers to the caller's own field, so the object made on the first call stays there for
// later ones.
const Manager::Object& Manager::SubRoot(Object& root, const char* name) {
    if (!root) root = SceneObject::Create(name, Root());
    return root;
}

Manager::Object Manager::InstantiateObject(const std::string& path, const Object& parent) {
    return m_pool.Pop(path, parent ? parent : Root());
}

Manager::Object Manager::InstantiateObject(int id, const Object& parent, int info) {
    Object object = InstantiateObject(GetUnitResPath(id), parent);
    ChangeUnitCollLayer(id, *object);
    SetSpeechBubble(*object, info);
    return object;
}

Manager::Object Manager::NewObject(const std::string& path, const Object& parent) {
    if (const auto source = LoadAsset<Template>(path)) return source->Instantiate(parent);
    Log::Error("找不到" + path);
    return SceneObject::Create("empty");
}

// `go` must not be null. A tower gets its box enabled and both rings hidden, so that its next use
// does not start with a closed box or a lit ring.
void Manager::DestroyGO(const Object& go, int id) {
    go->SetPosition(kOutOfSight);
    m_pool.Push(go);
    if (!IsTower(id)) return;
    EnabelTowerBox(go, true);
    DisplayTowerSelect(go, false);
    DisplayClickSelectTower(go, false);
}

// The layer goes to the object that holds the collider, which may be a child of `go`. The id
// ranges do not overlap: TowerMax itself is still a tower, and obstacles start right after it.
// Kinds without a branch keep the layer they have.
void Manager::ChangeUnitCollLayer(int id, const SceneObject& go) {
    const auto collider = go.GetComponentInChildren<Collider>();
    if (!collider) return;
    SceneObject& body = collider->Object();
    if (IsTower(id)) {
        body.SetLayer(Settings().towerLayer);
        const auto index = go.GetComponent<Game::FUniversalPanel>();
        if (index && index->IsHave("F_BigBox"))
            index->GetFObject("F_BigBox")->SetLayer(Settings().bigBoxLayer);
    } else if (IsObstacle(id)) {
        body.SetLayer(Settings().obstacleLayer);
    } else if (IsDecoration(id)) {
        body.SetLayer(Settings().decorateLayer);
    } else if (id == UnitID::DelectIcon) {
        body.SetLayer(Settings().delectLayer);
    }
}

void Manager::ClearAllChildren(const SceneObject& parent) {
    for (const auto& child : parent.Children()) child->Destroy();
}

std::string Manager::PrefabPath(std::string_view name) {
    return fmt::format("Replace/Prefab/{}.prefab", name);
}

// Swaps every "SmallGame" for "Replace", so "SmallGame/A/SmallGameB" becomes "Replace/A/ReplaceB".
// The search resumes where it last replaced, and the new word cannot match again, so the loop
// ends.
std::string Manager::ModelPath(std::string tablePath) {
    constexpr std::string_view kInTables = "SmallGame";
    for (auto at = tablePath.find(kInTables); at != std::string::npos; at = tablePath.find(kInTables, at)) {
        tablePath.replace(at, kInTables.size(), "Replace");
    }
    return tablePath;
}

// Tower ids take their model from the config table and must be tested first, since the switch
// names other kinds only.
std::string Manager::GetUnitResPath(int id) const {
    if (IsTower(id)) return ModelPath(Config::Table().TowerGameSoldierAsset().Get(id).TowerModel);
    switch (id) {
        case UnitID::Wall0:
            return PrefabPath("Rock");
        case UnitID::Farmer:
            return "SmallGame/Prefab/TowerFarmer";
        case UnitID::Girl:
            return "SmallGame/Prefab/TowerGirl";
        case UnitID::Vulla:
            return "SmallGame/Prefab/TowerVullo";
        case UnitID::SoldierBu:
            return PrefabPath("SoldierBu");
        case UnitID::SoldierQi:
            return PrefabPath("SoldierQi");
        case UnitID::SoldierGong:
            return PrefabPath("SoldierGong");
        case UnitID::SoldierChe:
            return PrefabPath("SoldierChe");
        case UnitID::Line:
            return PrefabPath("Line");
        case UnitID::FingerTrail:
            return PrefabPath("FingerTrail");
        case UnitID::DelectIcon:
            return PrefabPath("XIcon");
        case UnitID::TowerSkill:
            return PrefabPath("TowerSkill");
        default:
            return {};
    }
}

void Manager::CallLater(float seconds, std::function<void()> handler) {
    // The handler is kept in an entity and runs after this call has returned, so whatever it
    // captures by reference must outlive the wait.
    auto timer = std::make_shared<WaitTimeData>();
    timer->waitTime = seconds;
    timer->handler = std::move(handler);
    m_world.CreateEntity(timer);
}

void Manager::PlaySoundByID(const std::string& soundPath) {
    // Without an audio instance the sound is skipped silently.
    if (const auto audio = Game::Audio::Instance()) audio->PlaySound(soundPath);
}

void Manager::DoShake() {
    Game::PlatformHelper::Shake();
}

}  // namespace SmallGame
