#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "Scripts/SmallGame/Core/IComponent.h"
#include "platform/core/Event.h"

namespace Varnel {

class Entity;

// An entity as contexts, groups and matchers see it, whatever class it really has.
using IEntity = Entity;

using EntityComponentChange = platform::Event<IEntity&, const IComponent&>;
using EntityComponentReplace =
    platform::Event<IEntity&, const IComponent& /*pre*/, const IComponent& /*com*/>;
using EntityEvent = platform::Event<IEntity&>;

// A fixed row of component slots with an identity. A context enables it, watches its events to keep the
// groups current, and tears it down; the object can then live again under a new id.
//
// An id outside the slots throws std::out_of_range.
class Entity {
public:
    static constexpr int AttriCount = 30;

    // One bit for each component id.
    using SlotMask = std::bitset<AttriCount>;

    // Raised after every successful add, also one that replaced a component.
    EntityComponentChange OnComponentAdd;
    // Raised with the old component already back in the pool, before OnComponentAdd.
    EntityComponentReplace OnComponentReplace;
    // Raised with the slot already empty, before the component goes back to the pool.
    EntityComponentChange OnComponentRemove;
    EntityEvent OnEntityDestory;

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    bool IsEnabled() const { return m_isEnabled; }
    std::int64_t CreateID() const { return m_createId; }

    SlotMask FilledSlots() const { return m_filled; }
    bool HasComponent(int index) const { return m_filled.test(static_cast<std::size_t>(index)); }
    bool HasComponents(std::span<const int> indexs) const;
    bool HasAnyComponent(std::span<const int> indexs) const;

    IComponent* GetBaseCom(int type) const { return m_attriArray.at(static_cast<std::size_t>(type)).get(); }

    // Null for an empty slot; throws std::bad_cast when the slot holds another class.
    template <class T>
    T* GetComponent(int index) const {
        IComponent* com = GetBaseCom(index);
        return com ? &dynamic_cast<T&>(*com) : nullptr;
    }

    void AddComponent(std::unique_ptr<IComponent> com);
    void RemoveComponent(int index);
    void RemoveAllComponents();

    // Asks the owning context to destroy the entity.
    void Destory();

    // The start and the end of a life. Only the owning context calls them.
    void Init(std::int64_t createId);
    void InternalDestroy();

    // For the owning context: whether the slot has been filled or emptied since it last asked. Only then can
    // the entity have joined or left a group.
    bool TakeSlotChange(int index) {
        const auto slot = static_cast<std::size_t>(index);
        if (m_reported.test(slot) == m_filled[slot]) return false;
        m_reported.flip(slot);
        return true;
    }

private:
    std::int64_t m_createId = 0;
    SlotMask m_filled;
    SlotMask m_reported;
    bool m_isEnabled = false;
    std::array<std::unique_ptr<IComponent>, AttriCount> m_attriArray;
};

}  // namespace Varnel
