/*
 * Finds objects and their components by name for the carrying component. ApplyData gathers the
 * matching objects into a list, the first lookup builds a name map from it, and component lookups
 * go through that map into a cache of their own. Lookups therefore need the list to be collected
 * first.
 */
#include "platform/scene/NamedObjects.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace platform {

namespace {

constexpr float kFarAway = 99999;

}  // namespace

Ref<SceneObject> NamedObjects::GetFObject(std::string_view keyName) {
    FillNames();
    if (const auto entry = mDicObjectPools.find(keyName); entry != mDicObjectPools.end())
        return entry->second;

    Log::Error(fmt::format("没有找到物体{}", keyName));
    Ref<SceneObject> placeholder = SceneObject::Create(std::string(keyName), m_carrier.Object());
    placeholder->SetLocalPosition(Vec3(kFarAway));
    // Stored under the name, so the error is logged once and later calls get the same object.
    mDicObjectPools.emplace(keyName, placeholder);
    return placeholder;
}

bool NamedObjects::IsHave(std::string_view keyName) {
    FillNames();
    return mDicObjectPools.contains(keyName);
}

void NamedObjects::ApplyData() {
    mValue.clear();
    std::set<std::string> names;
    m_carrier.Object().ForEachInTree(Inactive::Include, [&](SceneObject& object) {
        // A name must be longer than the key: with "F_", "F_Door" is taken and "F_" alone is not.
        if (object.Name().size() <= mKey.size() || !object.Name().starts_with(mKey)) return;
        if (!names.insert(object.Name()).second) {
            // The suffix goes at the end, so the new name, such as "F_Door@48213", still begins
            // with the key.
            object.SetName(fmt::format("{}@{}", object.Name(), Random::Shared().Range(10000, 99999)));
            Log::Error("有重名物体:" + object.Name());
        }
        mValue.emplace_back(object);
    });
}

void NamedObjects::ApplyData(std::string key) {
    mKey = std::move(key);
    ApplyData();
}

void NamedObjects::CollectOnce() {
    // A clone arrives with its list already filled and keeps it.
    if (mValue.empty()) ApplyData();
}

void NamedObjects::FillNames() {
    if (!mDicObjectPools.empty()) return;
    for (const Ref<SceneObject>& object : mValue) {
        // References whose object is gone are skipped, since their name can no longer be read.
        if (object) mDicObjectPools[object->Name()] = object;
    }
}

Ref<Component> NamedObjects::CachedComponent(std::string_view key, const TypeInfo& type,
                                             ComponentFinder find) {
    if (const auto entry = mDicPools.find(key); entry != mDicPools.end()) return entry->second;

    const Ref<SceneObject> object = GetFObject(key);
    // An unknown name has a placeholder by now, so this is reached when a mapped object has since
    // been destroyed. Nothing is cached then.
    if (!object) {
        Log::Error(fmt::format("没有找到物体：{}", key));
        return {};
    }
    Component* component = find(*object);
    if (!component) {
        Log::Error(fmt::format("没有在{}物体上找到相应脚本:{}", key, type.FullName));
        component = &object->AddComponent(type);
    }
    // The cache is keyed by name alone, so the first type asked for decides the entry.
    mDicPools.emplace(key, component);
    return component;
}

}  // namespace platform
