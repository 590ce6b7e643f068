#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/Layers.h"

namespace platform {

class Component;

// Whether a search also looks at objects that are switched off.
enum class Inactive { Skip, Include };

// What an object keeps when it is given another parent.
enum class Keep { WorldPose, LocalPose };

// A named node of the scene: a place in the hierarchy, a transform, and the components that give it
// behaviour. The scene owns it; hold a `Ref<SceneObject>` to refer to it across calls. Destruction completes
// at the end of the frame, so a plain reference is good for as long as the current callback lasts.
class SceneObject final : public Tracked {
public:
    // A new, active, empty object, last under `parent` or at the top of the scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // A copy of this tree with the same name and local transform. References that point into the tree
    // point into the copy.
    Ref<SceneObject> Clone(Ref<SceneObject> parent = {}) const;

    // Destroys the object and what lies under it at the end of the frame.
    void Destroy();
    // Whether `Destroy` was called on this very object.
    bool IsDoomed() const { return m_isDoomed; }
    // Spares this object's tree when a scene is loaded; it counts while the object is at the top.
    void KeepAcrossScenes() { m_isKept = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    bool ActiveSelf() const { return m_isActiveSelf; }
    // Active itself and under active ancestors, in the scene.
    bool ActiveInHierarchy() const { return m_isActiveInHierarchy; }
    void SetActive(bool isActive);

    Ref<SceneObject> Parent() const { return m_parent; }
    // Puts the object last under `parent`, or at the top of the scene. Throws for a parent inside this tree.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    // A snapshot, which may be walked while children come and go.
    std::vector<Ref<SceneObject>> Children() const;
    int SiblingIndex() const;
    // An index beyond either end means that end.
    void SetSiblingIndex(int index);
    // True for the ancestor itself as well.
    bool IsWithin(const SceneObject& ancestor) const;
    // By a path of names such as "Body/Arm"; ".." is the parent and "." the object itself.
    Ref<SceneObject> Find(std::string_view path) const;
    // The first object of that name anywhere below, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    // Visits this object, then its descendants, depth first. The visitor must not change the hierarchy.
    template <class Visitor>
    void ForEachInTree(Inactive inactive, Visitor&& visit) const {
        visit(const_cast<SceneObject&>(*this));
        for (const auto& child : m_children) {
            if (child->m_isActiveSelf || inactive == Inactive::Include) child->ForEachInTree(inactive, visit);
        }
    }

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    // The product of the scales down to here; exact unless a turned object lies under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    // Turns the forward axis to the point; does nothing when the object stands on it.
    void LookAt(Vec3 point, Vec3 up = kUp);

    const Mat4& WorldMatrix() const {
        if (m_isWorldStale) RefreshWorldMatrix();
        return m_worldMatrix;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    // An axis that is scaled to nothing gives 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // On an active object the component wakes and is enabled before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(&AddComponent(TypeOf<T>()));
    }
    Component& AddComponent(const TypeInfo& type);
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    // The first component that is a `T`, or null; `T` may be an interface. For use within the call.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> GetComponent() const {
        return FindComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectComponents(found);
        return found;
    }
    // These searches begin with the object itself, whether it is active or not.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        T* found = nullptr;
        ForEachInTree(inactive,
                      [&](SceneObject& object) { found = found ? found : object.FindComponent<T>(); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        ForEachInTree(inactive, [&](SceneObject& object) { object.CollectComponents(found); });
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->m_parent) {
            if (T* found = object->FindComponent<T>()) return found;
        }
        return {};
    }

    int ComponentCount() const { return static_cast<int>(m_components.size()); }
    Component& ComponentAt(int index) const { return *m_components.at(index); }

private:
    friend class SceneState;
    friend class TemplateReader;
    friend class TreeCopier;

    using List = std::vector<std::unique_ptr<SceneObject>>;

    // An object outside the scene, as in a template: it is never active and its components never wake.
    explicit SceneObject(std::string name);

    template <class T>
    void CollectComponents(std::vector<Ref<T>>& found) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
        }
    }

    // Brings a tree that was built outside the scene to life.
    static SceneObject& Spawn(std::unique_ptr<SceneObject> tree, const Ref<SceneObject>& parent);
    static SceneObject* Resolve(const Ref<SceneObject>& parent);
    static SceneObject& Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
    std::unique_ptr<SceneObject> Detach();
    List& Siblings() const;
    void NotifyLoaded();
    void RefreshActive();
    void SpreadActive(bool isParentActive, std::vector<Component*>& affected);
    void InvalidateWorld();
    void RefreshWorldMatrix() const;

    std::string m_name;
    int m_layer = Layers::kDefault;
    bool m_isActiveSelf = true;
    bool m_isActiveInHierarchy = false;
    bool m_isSceneRoot = false;
    bool m_isKept = false;
    bool m_isDoomed = false;
    mutable bool m_isWorldStale = true;

    Vec3 m_localPosition{0};
    Quat m_localRotation;
    Vec3 m_localScale{1};
    mutable Mat4 m_worldMatrix;

    SceneObject* m_parent = nullptr;
    List m_children;
    std::vector<std::shared_ptr<Component>> m_components;
};

}  // namespace platform
