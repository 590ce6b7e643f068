/*
 * Implements the scene's tree: each object is owned by its parent's child list or, at the top, by
 * the root list in SceneState. New and copied trees enter through Spawn, and reparenting is a
 * Detach followed by an Attach. Two states are derived from the ancestors and cached: whether an
 * object is active, spread downward at once by RefreshActive, and its world matrix, only marked
 * stale on a change and recomputed later. Component callbacks run after the tree is consistent,
 * because they may change it again.
 */
#include "platform/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneState.h"
#include "platform/scene/TreeCopier.h"

namespace platform {
namespace {

// An axis scaled to zero has no inverse; zero keeps infinities and NaN out of the transforms. (6,
// 4, 2) by (2, 0, 1) gives (3, 0, 2).
Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] == 0 ? 0 : value[axis] / divisor[axis];
    return value;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return Spawn(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent);
}

Ref<SceneObject> SceneObject::Clone(Ref<SceneObject> parent) const {
    return Spawn(TreeCopier::Copy(*this), parent);
}

void SceneObject::Destroy() {
    // The flag lets repeated calls queue the object only once.
    if (!std::exchange(m_isDoomed, true)) SceneState::Get().QueueDestruction(*this);
}

void SceneObject::SetActive(bool isActive) {
    m_isActiveSelf = isActive;
    RefreshActive();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    SceneObject* const target = Resolve(parent);
    if (target == m_parent) return;
    // IsWithin counts the object itself, so this refuses both itself and its descendants as
    // parent. It must come before Detach, so that a refusal leaves the tree untouched.
    if (target && target->IsWithin(*this))
        throw std::invalid_argument(m_name + " cannot be put under itself");

    if (keep == Keep::WorldPose) {
        // The world pose has to be read while the old parent is still in place, as it is computed
        // through the parents.
        const Vec3 position = Position();
        const Quat rotation = Rotation();
        const Vec3 scale = WorldScale();
        Attach(Detach(), target);
        SetPosition(position);
        SetRotation(rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(target ? DivideOrZero(scale, target->WorldScale()) : scale);
    } else {
        Attach(Detach(), target);
    }
    // By index, since a callback may add components.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        Log::Guard([&] { m_components[i]->OnParentChanged(keep == Keep::WorldPose); });
    }
    // Comes after OnParentChanged, so wake, enable and disable calls caused by the move find that
    // callback done.
    RefreshActive();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    for (const auto& child : m_children) children.emplace_back(*child);
    return children;
}

int SceneObject::SiblingIndex() const {
    const List& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &List::value_type::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    List& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // Out-of-range places are clamped: -1 means first, and 99 among four siblings means last.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from < to) {
        // Rotating shifts the siblings between by one and keeps their order: moving A to 2 in A,
        // B, C, D gives B, C, A, D.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

// Takes one step and hands the rest of the path to the object it reached, so "../Door/Handle" goes
// up, then down twice. Of several children with one name only the first is followed, even if the
// rest of the path fails there. Inactive children count too, and ".." at the top finds nothing.
Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = nullptr;
    if (step == ".") {
        next = const_cast<SceneObject*>(this);
    } else if (step == "..") {
        next = m_parent;
    } else if (const auto child = std::ranges::find(m_children, step, &SceneObject::m_name);
               child != m_children.end()) {
        next = child->get();
    }
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

// Depth first: everything under one child is searched before the next child. The object itself is
// not considered.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : m_children) {
        if (child->m_name == name) return *child;
        if (Ref<SceneObject> found = child->FindDescendant(name)) return found;
    }
    return {};
}

void SceneObject::SetLocalPosition(Vec3 position) {
    m_localPosition = position;
    InvalidateWorld();
}

void SceneObject::SetLocalRotation(const Quat& rotation) {
    m_localRotation = rotation;
    InvalidateWorld();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    m_localScale = scale;
    InvalidateWorld();
}

Quat SceneObject::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

// Multiplies the scales axis by axis and leaves rotation out, so under rotated parents with uneven
// scales it is not the exact stretch of the world matrix.
Vec3 SceneObject::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position);
}

void SceneObject::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse. Under a parent turned by 30 degrees, a
    // world turn of 90 about the same axis is stored as 60.
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = Normalized(point - Position());
    // A point at the object's own position gives no direction, and the rotation stays as it was.
    if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

// Undoes the transforms from the outermost parent inward, and within each object position, then
// rotation, then scale. At position 10 with scale 2 and no rotation, world 14 becomes (14 - 10) /
// 2 = 2.
Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
    const Vec3 inParent = m_parent ? m_parent->ToLocal(worldPoint) : worldPoint;
    return DivideOrZero(glm::conjugate(m_localRotation) * (inParent - m_localPosition), m_localScale);
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    const std::shared_ptr<void> instance = type.Create && type.ToTracked ? type.Create() : nullptr;
    auto* component = instance ? dynamic_cast<Component*>(type.ToTracked(instance.get())) : nullptr;
    if (!component) throw std::invalid_argument(type.Name + " is not a component that can be made");

    component->m_object = this;
    component->m_type = &type;
    // Kept apart from the component pointer, as the two addresses can differ in a class with
    // several bases.
    component->m_instance = instance.get();
    // Shares ownership of the whole instance while pointing at its Component part.
    m_components.emplace_back(instance, component);
    // Last, because OnWake and OnEnable may run inside it and need the links set above.
    component->SyncState();
    return *component;
}

SceneObject& SceneObject::Spawn(std::unique_ptr<SceneObject> tree, const Ref<SceneObject>& parent) {
    SceneObject& spawned = Attach(std::move(tree), Resolve(parent));
    // OnLoaded needs the parent, so it follows Attach; it must precede RefreshActive, which can
    // wake components.
    spawned.NotifyLoaded();
    spawned.RefreshActive();
    return spawned;
}

// A destroyed parent is a caller's mistake, and must not quietly come to mean the top of the scene.
SceneObject* SceneObject::Resolve(const Ref<SceneObject>& parent) {
    if (parent.IsStale()) throw StaleRefError();
    return parent.Get();
}

SceneObject& SceneObject::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    object->m_parent = parent;
    // Set before Siblings is called, which relies on it to choose the root list for an object
    // without a parent.
    object->m_isSceneRoot = !parent;
    object->InvalidateWorld();
    List& siblings = object->Siblings();
    return *siblings.emplace_back(std::move(object));
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    // The place is looked up before the pointer is moved out, since the search compares addresses
    // and the slot is null afterwards.
    const auto place = siblings.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    m_parent = nullptr;
    m_isSceneRoot = false;
    return self;
}

SceneObject::List& SceneObject::Siblings() const {
    if (m_parent) return m_parent->m_children;
    // Holds for a detached tree's top object, which belongs to no list until it is attached.
    if (!m_isSceneRoot) throw std::logic_error(m_name + " is not in the scene");
    return SceneState::Get().Roots;
}

void SceneObject::NotifyLoaded() {
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        Log::Guard([&] { component->OnLoaded(); });
    }
}

// The whole tree has its new state before any callback runs, so a callback may change it again.
void SceneObject::RefreshActive() {
    std::vector<Component*> affected;
    // A top object outside the scene counts as having an inactive parent, so nothing under it can
    // run.
    SpreadActive(m_parent ? m_parent->m_isActiveInHierarchy : m_isSceneRoot, affected);
    // SyncState goes by the present state, so a change that an earlier callback has already undone
    // causes no call.
    for (Component* component : affected) component->SyncState();
}

void SceneObject::SpreadActive(bool isParentActive, std::vector<Component*>& affected) {
    const bool isActive = isParentActive && m_isActiveSelf;
    // Children depend only on this result and their own flags, so an unchanged result ends the
    // descent.
    if (isActive == m_isActiveInHierarchy) return;
    m_isActiveInHierarchy = isActive;
    for (const auto& component : m_components) affected.push_back(component.get());
    for (const auto& child : m_children) child->SpreadActive(isActive, affected);
}

// Everything under a stale object is stale already.
void SceneObject::InvalidateWorld() {
    if (std::exchange(m_isWorldStale, true)) return;
    for (const auto& child : m_children) child->InvalidateWorld();
}

void SceneObject::RefreshWorldMatrix() const {
    const Mat4 local = ComposeMatrix(m_localPosition, m_localRotation, m_localScale);
    // Fetching the parent's matrix first leaves no fresh object below a stale one, the rule on
    // which InvalidateWorld's early return rests.
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_isWorldStale = false;
}

}  // namespace platform
