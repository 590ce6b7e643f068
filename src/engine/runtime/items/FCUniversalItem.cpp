/*
 * Fits a unit object into a shell and lays recorded changes over it. `Adopt` sets the object to
 * the zero position, then applies the transform records of `mConfig` and after them the member
 * values of `mDataConfig`, each only if its switch is on. `ComputerElements` finds the target of
 * each record by its path from the shell and leaves the values to the handler of the named
 * component. `RemoveShell` keeps the object and removes the shell, while `Clear` removes the
 * object and keeps the shell.
 */
#include "engine/runtime/items/FCUniversalItem.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/serialize/StringSerialize.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/ui/UiRect.h"

namespace Kesmer {

using namespace platform;

namespace {

// The keys are full type names and must match the `componetName` of the records. The handlers are
// shared by all items, so each registers its keys once.
struct Handlers {
    std::map<std::string, std::shared_ptr<ComponetElements>> Elements{
        {FullNameOf(typeid(SceneObject)), std::make_shared<TransformElements>()},
        {FullNameOf(typeid(UiRect)), std::make_shared<RectElements>()},
    };
};

ComponetElements& HandlerOf(const std::string& componentName) {
    const auto& elements = Runtime::Slot<Handlers>().Elements;
    const auto found = elements.find(componentName);
    if (found == elements.end()) throw std::runtime_error("不支持的组件:" + componentName);
    return *found->second;
}

}  // namespace

void FCUniversalItem::ComponetReflect::Describe(TypeBuilder<ComponetReflect>& type) {
    type.Field("path", &ComponetReflect::path)
        .Field("componetName", &ComponetReflect::componetName)
        .Field("datas", &ComponetReflect::datas);
}

void FCUniversalItem::UniversalItemConfig::Describe(TypeBuilder<UniversalItemConfig>& type) {
    type.Field("Config", &UniversalItemConfig::Config);
}

void FCUniversalItem::Describe(TypeBuilder<FCUniversalItem>& type) {
    type.Field("nTypeKey", &FCUniversalItem::nTypeKey)
        .Field("mUnitObject", &FCUniversalItem::mUnitObject)
        .Field("StartInit", &FCUniversalItem::StartInit)
        .Field("StartConfig", &FCUniversalItem::StartConfig)
        .Field("mConfig", &FCUniversalItem::mConfig)
        .Field("StartDataConfig", &FCUniversalItem::StartDataConfig)
        .Field("mDataConfig", &FCUniversalItem::mDataConfig);
}

Ref<FCUniversalItem> FCUniversalItem::CreateUniversalItem(const std::string& typeKey, SceneObject& go) {
    Ref<FCUniversalItem> item = go.AddComponent<FCUniversalItem>();
    item->nTypeKey = typeKey;
    return item;
}

void FCUniversalItem::OnStart() {
    if (StartInit) SetActive(true);
}

void FCUniversalItem::Adopt(UnitObject& made) {
    mUnitObject = made;
    // Runs before the records are applied, so a recorded "pos" wins over the zero. A UI object is
    // placed by its anchored position, which is relative to its anchors.
    if (const Ref<UiRect> rect = made.GetComponent<UiRect>()) {
        rect->SetAnchoredPosition3D(Vec3(0));
    } else {
        made.Object().SetLocalPosition(Vec3(0));
    }
    if (StartConfig && !mConfig.Config.empty()) {
        Log::Info(UNIVERSALNAME + Object().Name() + ":有变化");
        ComputerElements(mConfig);
    }
    if (StartDataConfig && !mDataConfig.empty()) {
        Log::Info(UNIVERSALNAME + Object().Name() + ":数据有变动");
        // `dynamic_cast<void*>` gives the address of the complete object, which can differ from
        // that of its `UnitObject` part. The members described by the object's own type are found
        // from there.
        StringSerialize::Deserialize(mDataConfig, ObjectRef(made.Type(), dynamic_cast<void*>(&made)));
    }
}

void FCUniversalItem::ComputerElements(const UniversalItemConfig& uic) {
    for (const ComponetReflect& record : uic.Config) {
        const std::string place = UNIVERSALNAME + (":" + Object().Name()) + "_" + record.path;
        const Ref<SceneObject> target = Object().Find(record.path);
        if (!target) {
            Log::Error(place + "丢失了");
            continue;
        }
        // The catch is inside the loop, so an unsupported component, a missing one or a bad number
        // costs only the rest of its own record, and the next record is still applied.
        try {
            HandlerOf(record.componetName).Deserialize(*target, record.datas);
        } catch (const std::runtime_error& error) {
            Log::Error(place + ":" + error.what());
        }
    }
}

void FCUniversalItem::RemoveShell() {
    if (!mUnitObject) return;
    // The object moves out before the shell is destroyed, as it would otherwise go with its
    // parent. Keeping the world pose stops it from jumping under the new parent.
    mUnitObject->Object().SetParent(Object().Parent(), Keep::WorldPose);
    ZefraManager::Remove(Object());
}

void FCUniversalItem::Clear() {
    // The member is emptied first, so the item no longer refers to the dying object and a second
    // call does nothing.
    const Ref<UnitObject> old = std::exchange(mUnitObject, nullptr);
    if (!old) return;
    // It lasts until the frame ends, and must not answer to the recorded paths of its successor meanwhile.
    old->Object().SetName("");
    ZefraManager::Remove(old->Object());
}

}  // namespace Kesmer
