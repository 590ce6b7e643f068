/*
 * Keeps an entity's component slots and reports each change through events, from which the context
 * updates its groups. Replaced and removed components go to the shared pool. Destruction is a
 * round trip: Destory raises an event, and the context's handler calls InternalDestroy.
 */
#include "Scripts/SmallGame/Core/Entity.h"

#include <algorithm>
#include <utility>

#include "Scripts/SmallGame/Core/ComponentPool.h"
#include "platform/core/Log.h"

namespace Varnel {

using platform::Log;

// True for an empty list, whereas HasAnyComponent is then false.
bool Entity::HasComponents(std::span<const int> indexs) const {
    return std::ranges::all_of(indexs, [this](int index) { return HasComponent(index); });
}

bool Entity::HasAnyComponent(std::span<const int> indexs) const {
    return std::ranges::any_of(indexs, [this](int index) { return HasComponent(index); });
}

void Entity::AddComponent(std::unique_ptr<IComponent> com) {
    if (!com) return;
    if (!m_isEnabled) {
        Log::Error("Entity已经被销毁，无法添加");
        return;
    }
    const IComponent& added = *com;
    const auto slot = static_cast<std::size_t>(added.ComType());
    // A type outside the array throws here, before the entity has changed.
    m_attriArray.at(slot).swap(com);
    m_filled.set(slot);
    if (const IComponent* pre = com.get()) {
        ComponentPool::BackPool(std::move(com));
        OnComponentReplace.Raise(*this, *pre, added);
    }
    OnComponentAdd.Raise(*this, added);
}

void Entity::RemoveComponent(int index) {
    if (!HasComponent(index)) return;
    const auto slot = static_cast<std::size_t>(index);
    // The slot is emptied first, so handlers see the entity without the component, which stays
    // alive in `com` until they return.
    std::unique_ptr<IComponent> com = std::move(m_attriArray[slot]);
    m_filled.reset(slot);
    OnComponentRemove.Raise(*this, *com);
    ComponentPool::BackPool(std::move(com));
}

void Entity::RemoveAllComponents() {
    for (int index = 0; index < AttriCount; ++index) RemoveComponent(index);
}

void Entity::Destory() {
    if (!m_isEnabled) {
        Log::Error("已经被Destory,无法重复");
        return;
    }
    OnEntityDestory.Raise(*this);
}

void Entity::Init(std::int64_t createId) {
    m_createId = createId;
    m_isEnabled = true;
}

void Entity::InternalDestroy() {
    // Disabled first, so that a removal handler cannot add components again.
    m_isEnabled = false;
    RemoveAllComponents();
    OnComponentAdd.Clear();
    OnComponentReplace.Clear();
    OnComponentRemove.Clear();
    OnEntityDestory.Clear();
}

}  // namespace Varnel
