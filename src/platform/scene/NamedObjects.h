#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/Component.h"

namespace platform {

// The index of the objects in a tree that are meant to be found by code: those whose name begins with a
// key. It is the second base of the component that carries it, which calls `CollectOnce` when it is loaded.
//
// A failed lookup logs an error and makes up what is missing, so that the caller can go on.
class NamedObjects {
public:
    std::vector<Ref<SceneObject>> mValue;
    std::string mKey = "F_";

    // For an unknown name, a far-away placeholder that answers to it from then on.
    Ref<SceneObject> GetFObject(std::string_view keyName);

    // Adds a `T` to an object that lacks it. Only the first type asked of a name is cached and added; any
    // other is looked for on every call and may be missing.
    template <class T>
    Ref<T> GetFObject(std::string_view key) {
        const Ref<Component> cached = CachedComponent(
            key, TypeOf<T>(),
            [](const SceneObject& object) -> Component* { return object.FindComponent<T>(); });
        if (!cached) return {};
        const Ref<T> match = cached.As<T>();
        return match ? match : cached->GetComponent<T>();
    }

    bool IsHave(std::string_view keyName);

    // Collects the tree into `mValue`. The second object of a name is renamed, with an error in the log.
    void ApplyData();
    void ApplyData(std::string key);

protected:
    explicit NamedObjects(const Component& carrier) : m_carrier(carrier) {}
    ~NamedObjects() = default;

    // A template states only the key. A clone of a living object takes over its list.
    template <class T>
    static void DescribeIndex(TypeBuilder<T>& type) {
        type.TransientField("mValue", &NamedObjects::mValue).Field("mKey", &NamedObjects::mKey);
    }
    void CollectOnce();

    std::map<std::string, Ref<Component>, std::less<>> mDicPools;

private:
    using ComponentFinder = Component* (*)(const SceneObject&);

    void FillNames();
    Ref<Component> CachedComponent(std::string_view key, const TypeInfo& type, ComponentFinder find);

    const Component& m_carrier;
    std::map<std::string, Ref<SceneObject>, std::less<>> mDicObjectPools;
};

}  // namespace platform
