/*
 * Finds assets, clones templates into scene objects and keeps the state the engine library shares:
 * one `Hub` in a runtime slot holds the host setup, the object pool, the loaded configuration
 * assets and the sounds. `Install` has to fill the setup first, because the paths, the asset
 * lookup and the creation hook all read it. A request for an object runs from `Create` to
 * `FindBlueprint`, which tries up to three sources, and the clone passes the host's hook before it
 * is returned. Sounds move between the active list and the idle pool through `AddSound` and
 * `StopSound`.
 */
#include "engine/runtime/core/ZefraManager.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/resources/bundles/BundleManager.h"
#include "engine/runtime/core/Dravel.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/runtime/objects/FCMusciObject.h"
#include "engine/runtime/objects/PoolControl.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/Template.h"
#include "platform/storage/Md5.h"
#include "platform/ui/UiRect.h"

namespace Kesmer {

using namespace platform;

namespace {

// `mActiveMusic` is keyed by the name of the sound's object, so it holds one sound for each name.
// `AddSound` takes a sound out of `mMusicPool`, and `Retire` puts it back there.
struct Hub {
    HostSetup Setup;
    PoolControl mPoolControl;
    std::map<std::string, std::shared_ptr<BaseAsset>> mAssetDataDic;
    tsl::ordered_map<std::string, Ref<FCMusciObject>> mActiveMusic;
    std::vector<Ref<FCMusciObject>> mMusicPool;
};

Hub& State() {
    return Runtime::Slot<Hub>();
}

// Callers take the sound out of `mActiveMusic`, or replace it there, before they call this. A null
// sound is ignored, so `AddSound` can pass on what it found under a new name.
void Retire(const Ref<FCMusciObject>& sound) {
    if (!sound) return;
    sound->Clear();
    sound->Object().SetActive(false);
    State().mMusicPool.push_back(sound);
}

// Worked out on first use.
struct Paths {
    // Reads the setup, so the device and the streaming folder must be installed before any path is
    // asked for. With the data folder "/data/app", a desktop gets "/data/app/" as `_wrpath` and
    // "/data/app/FAssetbundle" as `_nofileassetbundle`; other devices get two slashes at the join.
    Paths() {
        const HostSetup& setup = ZefraManager::Setup();
        const auto streaming = setup.StreamingFolder.empty() ? Runtime::ExecutableFolder() / "StreamingAssets"
                                                             : setup.StreamingFolder;
        _wrpath = Runtime::DataFolder().string() + (setup.Device == DeviceKind::Desktop ? "/" : "//");
        _streamingpath =
            (setup.Device == DeviceKind::Android ? "jar:file://" : "file://") + streaming.string() + "/";
        _nofileassetbundle = _wrpath + "FAssetbundle";
    }

    std::string _wrpath;
    std::string _streamingpath;
    std::string _nofileassetbundle;
};

}  // namespace

void ZefraManager::Install(HostSetup setup) {
    State().Setup = std::move(setup);
}

const HostSetup& ZefraManager::Setup() {
    return State().Setup;
}

Dravel& ZefraManager::GetDravel() {
    if (!Setup().Host)
        throw std::logic_error("The engine library has no host: call ZefraManager::Install first");
    return *Setup().Host;
}

Ref<Component> ZefraManager::Engine() {
    return GetDravel().GetHostComponent();
}

bool ZefraManager::IsInitZefra() {
    // The host is tested first because `Engine` throws without one.
    return Setup().Host && Engine();
}

const std::string& ZefraManager::WWWServe() {
    return Setup().ServerAddress;
}

const std::string& ZefraManager::WRPath() {
    return Runtime::Slot<Paths>()._wrpath;
}

const std::string& ZefraManager::STREAMINGPATH() {
    return Runtime::Slot<Paths>()._streamingpath;
}

const std::string& ZefraManager::NOFILEASSETBUNDLE() {
    return Runtime::Slot<Paths>()._nofileassetbundle;
}

// Only relative paths are lower-cased: "UI/Main.png" becomes "ui/main.png" below the bundle
// folder, or goes in that form to the host in no-pack mode. Cache paths keep their case, and other
// kinds come back unchanged.
std::string ZefraManager::ConvertPath(const std::string& fileName, FFilePath pathType) {
    if (pathType == FFilePath::FP_Cache) return WRPath() + fileName;
    if (pathType != FFilePath::FP_Relative) return fileName;
    const std::string packedName = ToLower(fileName);
    return Setup().IsNoPack ? GetDravel().GetEditorPath(packedName) : NOFILEASSETBUNDLE() + "/" + packedName;
}

// `isWanted` is a type test that also fails for null, so an asset of the wrong type counts as
// missing and the next source is tried. `LoadBlueprint` relies on this test when it casts the
// result statically.
std::shared_ptr<Asset> ZefraManager::FindBlueprint(const std::string& name, bool (*isWanted)(const Asset*)) {
    std::shared_ptr<Asset> asset;
    if (Setup().Host && Setup().IsNoPack) asset = GetDravel().GetNoPackObject(name);
    if (!isWanted(asset.get())) asset = BundleManager::instance().GetAssetObject<Asset>(name);
    // The built-in resources are asked without the extension: "f_AssetData/Item.asset" becomes
    // "f_AssetData/Item". In a name without a dot `rfind` gives `npos`, and the whole name is
    // used.
    if (!isWanted(asset.get())) asset = Resources::Load<Asset>(name.substr(0, name.rfind('.')));
    return isWanted(asset.get()) ? asset : nullptr;
}

Ref<SceneObject> ZefraManager::CloneObject(const SceneObject& mainObject, const Ref<SceneObject>& pos) {
    return mainObject.Clone(pos ? pos : mainObject.Parent());
}

Ref<SceneObject> ZefraManager::Create(const std::string& name, const Ref<SceneObject>& pos) {
    const auto blueprint = LoadBlueprint<Template>(name);
    if (!blueprint) {
        Log::Error("没有控件" + name);
        return {};
    }
    Ref<SceneObject> clone = CloneObject(blueprint->Root(), pos);
    Setup().CreateCall(*clone);
    FUniversalFunction::LeakerObject(clone);
    return clone;
}

Ref<UnitObject> ZefraManager::CreateObject(const std::string& name, const Ref<SceneObject>& pos) {
    const Ref<SceneObject> object = Create(name, pos);
    return object ? AddComponent<UnitObject>(*object) : Ref<UnitObject>();
}

Ref<UnitObject> ZefraManager::PoolObject(const std::string& name, const Ref<SceneObject>& pos) {
    return State().mPoolControl.Create(name, pos);
}

// Serves the typed `PoolObject`, which returns null after this call. The object was already made,
// so it is handed back here instead of staying in the scene without an owner.
void ZefraManager::RejectPooled(UnitObject& object, const std::type_info& wanted) {
    Log::Error(object.PoolName + "没有继承" + NameOf(wanted));
    DeletObject(object);
}

void ZefraManager::DeletObject(const Ref<UnitObject>& uo) {
    if (uo) State().mPoolControl.Delete(*uo);
}

void ZefraManager::Remove(const Ref<SceneObject>& go) {
    if (go) go->Destroy();
}

void ZefraManager::NormalRect(UiRect& rt) {
    rt.SetOffsetMin(Vec2(0));
    rt.SetOffsetMax(Vec2(0));
    rt.Object().SetLocalPosition(Vec3(0));
    rt.Object().SetLocalScale(Vec3(1));
    rt.Object().SetLocalRotation({});
}

// Only found assets are cached, so a missing one is searched for, and logged, again on each call.
std::shared_ptr<BaseAsset> ZefraManager::GetBaseAsset(const std::string& keyName) {
    auto& cache = State().mAssetDataDic;
    if (const auto cached = cache.find(keyName); cached != cache.end()) return cached->second;

    auto asset = LoadAsset<BaseAsset>("f_AssetData/" + keyName);
    if (!asset) {
        Log::Error("配置表:[" + keyName + "]未找到");
        return nullptr;
    }
    // Cached before `init`, so that an `init` which asks for its own key gets this asset instead
    // of loading it again without end.
    cache[keyName] = asset;
    asset->init();
    return asset;
}

void ZefraManager::AddSound(FCMusciObject& fmo) {
    std::erase(State().mMusicPool, &fmo);
    // For a new name `operator[]` makes a null entry, so `replaced` is null. The new sound is in
    // the list before the old one is cleared, and callbacks of the old one already find it there.
    const Ref<FCMusciObject> replaced = std::exchange(State().mActiveMusic[fmo.Object().Name()], &fmo);
    // Adding a sound that is already listed must not retire it.
    if (replaced != &fmo) Retire(replaced);
}

void ZefraManager::StopSound(const std::string& musicName) {
    // Sounds leave the list first, because their callbacks may start or stop others.
    auto& playing = State().mActiveMusic;
    if (musicName.empty()) {
        // The loop walks the list that was moved out, so a callback that adds or stops sounds
        // changes only the new, empty list and cannot disturb the iteration.
        for (const auto& [name, sound] : std::exchange(playing, {})) Retire(sound);
    } else if (const auto entry = playing.find(musicName); entry != playing.end()) {
        // Copied because erasing the entry destroys the reference it holds.
        const Ref<FCMusciObject> sound = entry->second;
        playing.erase(entry);
        Retire(sound);
    }
}

void ZefraManager::StopSound(const FCMusciObject& fmo) {
    StopSound(fmo.Object().Name());
}

std::string ZefraManager::GetMD5HashFromFile(const std::string& fileName) {
    // A folder gives "" too, as only regular files are hashed.
    return std::filesystem::is_regular_file(fileName) ? Md5OfFile(fileName) : "";
}

void ZefraManager::DeletFile(const std::string& path) {
    if (std::filesystem::is_directory(path)) std::filesystem::remove_all(path);
}

}  // namespace Kesmer
