#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "engine/runtime/core/Arguments.h"
#include "engine/runtime/core/BaseAsset.h"
#include "engine/runtime/core/FFilePath.h"
#include "engine/runtime/core/HostSetup.h"
#include "engine/runtime/objects/UnitObject.h"
#include "engine/runtime/windows/WindowTypes.h"
#include "engine/serialize/BytesSerialize.h"

namespace platform {
class UiRect;
}

namespace Kesmer {

class FCMusciObject;

// The library's hub: the way to the host, the data paths, templates and the objects made from them, the
// configuration assets, the playing sounds and the stack of windows.
class ZefraManager {
public:
    // Hands the library its host, hooks and switches. Call it before anything else of the library is used.
    static void Install(HostSetup setup);
    static const HostSetup& Setup();

    // These two throw `std::logic_error` without a host.
    static Dravel& GetDravel();
    static platform::Ref<platform::Component> Engine();
    // Whether there is a host and its component exists.
    static bool IsInitZefra();

    static const std::string& WWWServe();
    // The writable folder, and the address of the shipped package; both end in a slash.
    static const std::string& WRPath();
    static const std::string& STREAMINGPATH();
    // The folder of the installed bundles.
    static const std::string& NOFILEASSETBUNDLE();
    static std::string ConvertPath(const std::string& fileName, FFilePath pathType);

    // The first `T` of that name that the host (in no-pack mode), the bundles or the built-in resources have;
    // or null.
    template <class T>
    static std::shared_ptr<T> LoadBlueprint(const std::string& name) {
        const auto isWanted = [](const platform::Asset* asset) {
            return dynamic_cast<const T*>(asset) != nullptr;
        };
        return std::static_pointer_cast<T>(FindBlueprint(name, isWanted));
    }
    template <class T>
    static std::shared_ptr<T> LoadAsset(const std::string& name) {
        return LoadBlueprint<T>(name + ".asset");
    }

    // A copy with the same local transform, under `pos` or else beside the original.
    static platform::Ref<platform::SceneObject> CloneObject(
        const platform::SceneObject& mainObject, const platform::Ref<platform::SceneObject>& pos = {});
    template <class T>
    static platform::Ref<T> CloneObject(const platform::SceneObject& mainObject,
                                        const platform::Ref<platform::SceneObject>& pos = {}) {
        return CloneObject(mainObject, pos)->GetComponent<T>();
    }

    // These log an error and give nothing when there is no template of that name.
    static platform::Ref<platform::SceneObject> Create(const std::string& name,
                                                       const platform::Ref<platform::SceneObject>& pos = {});
    static platform::Ref<UnitObject> CreateObject(const std::string& name,
                                                  const platform::Ref<platform::SceneObject>& pos = {});
    static platform::Ref<UnitObject> PoolObject(const std::string& name,
                                                const platform::Ref<platform::SceneObject>& pos = {});
    // It is an error too when the first `UnitObject` on the template's root is no `T`.
    template <class T>
    static platform::Ref<T> PoolObject(const std::string& name,
                                       const platform::Ref<platform::SceneObject>& pos = {}) {
        const platform::Ref<UnitObject> object = PoolObject(name, pos);
        if (object && !object.As<T>()) RejectPooled(*object, typeid(T));
        return object.As<T>();
    }
    // Gives the object back to its pool, or destroys it when it has none or that is full.
    static void DeletObject(const platform::Ref<UnitObject>& uo);
    static void Remove(const platform::Ref<platform::SceneObject>& go);

    // The object's `T`, which is added if it has none.
    template <class T>
    static platform::Ref<T> AddComponent(platform::SceneObject& go) {
        return go.GetOrAddComponent<T>();
    }

    // Gives the rectangle no offsets from its anchors, and no turn or scale.
    static void NormalRect(platform::UiRect& rt);

    // The asset "f_AssetData/<keyName>.asset", initialised once and then kept. A missing one is an error.
    static std::shared_ptr<BaseAsset> GetBaseAsset(const std::string& keyName);
    template <class T>
    static std::shared_ptr<T> LoadAssetData(const std::string& keyName) {
        return std::dynamic_pointer_cast<T>(GetBaseAsset(keyName));
    }

    // A deep copy of the described members.
    template <class T>
    static T CopyData(const T& obj) {
        BytesPack pack = BytesSerialize::Serialize(obj);
        return BytesSerialize::Deserialize<T>(pack);
    }

    // Counts the sound as playing, under the name of its object, and takes it from the idle ones. Another
    // sound of that name is stopped.
    static void AddSound(FCMusciObject& fmo);
    // Clears the sound, switches it off and keeps it as idle. The name "" stops every sound.
    static void StopSound(const std::string& musicName);
    static void StopSound(const FCMusciObject& fmo);

    // In lower-case hexadecimal; "" for a missing file.
    static std::string GetMD5HashFromFile(const std::string& fileName);
    // Deletes a folder with everything in it.
    static void DeletFile(const std::string& path);

    // Opens the window of that template, or acts on an open one as its `RefreshType` says. Gives nothing when
    // there is no such template or the window closed itself while opening. A new window needs the main
    // canvas.
    static platform::Ref<BasePlane> ShowWindos(std::string name, WinShowType type = WinShowType::WT_Normal,
                                               Arguments arg = {});
    // The lowest open window with this handle.
    static platform::Ref<BasePlane> GetActiveWindos(const std::string& name);

    // A window closed by its handle plays its close animation; nothing comes back from the back queue.
    static void CloseWindos(const platform::Ref<BasePlane>& p);
    // The name "" clears the back queue and closes the closable windows at once, and without `isAuto` then
    // the others too.
    static void CloseWindos(const std::string& name, bool isAuto);
    // The worker of every close. `curOpenName` is the handle of the window whose opening causes it, if any.
    static void _CloseWindos(std::string name, std::string curOpenName, WinShowType type);

    // Shows the windows again that the opening of `keyName` closed, if they are the newest of the back queue.
    static void ResetWindos(const std::string& keyName);
    // Empties the back queue and releases the windows of the UI pool.
    static void ClearBackWindos();
    // Gives or takes the focus of the topmost window that takes part in focus.
    static void SetOnFocus(const platform::Ref<BasePlane>& other, bool isFocus);

    // The UI pool keeps one closed window for each name; an earlier one is released.
    static void PushUIPool(BasePlane& ui);
    static platform::Ref<BasePlane> CreatePoolUI(const std::string& key);

    static bool GetIsCloseOther(UIWIND_TYPE utype);
    static bool GetAutoIsByClose(UIWIND_TYPE utype);
    static bool IsHaveSameWinType(WinShowType main, WinShowType use);

private:
    static void RejectPooled(UnitObject& object, const std::type_info& wanted);
    static std::shared_ptr<platform::Asset> FindBlueprint(const std::string& name,
                                                          bool (*isWanted)(const platform::Asset*));
};

}  // namespace Kesmer
