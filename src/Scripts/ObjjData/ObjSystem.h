#pragma once

#include <memory>

#include "Scripts/ObjjData/IGroupEnumerable.h"
#include "Scripts/ObjjData/IObjWorld.h"

namespace ObjE {

// The base of every system of an object world. A system handles one type, a record or an interface,
// which it names through IObjSystem, and takes one or more of the roles ICreate, IUpdate and
// IDestroy. The classes at the end of this file are the usual combinations.
class ObjSystem {
public:
    virtual ~ObjSystem() = default;

    // Available once the system is registered.
    IObjWorld& World() const { return *m_world; }
    void SetWorld(IObjWorld& world) { m_world = &world; }

private:
    IObjWorld* m_world = nullptr;
};

template <class T>
struct IObjSystem {
    using Handled = T;
};

// The roles as a system group calls them, without knowing the handled type.
struct CreateRole {
    virtual ~CreateRole() = default;
    virtual void Create(const std::shared_ptr<void>& entity) = 0;
};

struct UpdateRole {
    virtual ~UpdateRole() = default;
    virtual void Update(IChangeEnumerator& cursor, const EntityTag& tag) = 0;
};

struct DestroyRole {
    virtual ~DestroyRole() = default;
    virtual void Destroy(const std::shared_ptr<void>& entity) = 0;
};

template <class T>
class ICreate : public CreateRole {
public:
    virtual void OnCreate(const std::shared_ptr<T>& entity) = 0;

private:
    void Create(const std::shared_ptr<void>& entity) final { OnCreate(std::static_pointer_cast<T>(entity)); }
};

template <class T>
class IUpdate : public UpdateRole {
public:
    virtual void OnUpdate(IGroupEnumerable<T> entitys) = 0;

private:
    void Update(IChangeEnumerator& cursor, const EntityTag& tag) final { OnUpdate({cursor, tag}); }
};

template <class T>
class IDestroy : public DestroyRole {
public:
    virtual void OnDestroy(const std::shared_ptr<T>& entity) = 0;

private:
    void Destroy(const std::shared_ptr<void>& entity) final {
        OnDestroy(std::static_pointer_cast<T>(entity));
    }
};

// Marks an update system as time-sliced. Its priority sets its share of the world's step budget.
struct IAsynSystem {
    virtual ~IAsynSystem() = default;
    virtual int Priority() const = 0;
};

template <class T>
class CreateSystem : public ObjSystem, public IObjSystem<T>, public ICreate<T> {};
template <class T>
class UpdateSystem : public ObjSystem, public IObjSystem<T>, public IUpdate<T> {};
template <class T>
class DestroySystem : public ObjSystem, public IObjSystem<T>, public IDestroy<T> {};

template <class T>
class AsynUpdateSystem : public UpdateSystem<T>, public IAsynSystem {
public:
    static constexpr int kDefaultPriority = 5;

    explicit AsynUpdateSystem(int priority = kDefaultPriority) : m_priority(priority) {}

    int Priority() const final { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

private:
    int m_priority;
};

}  // namespace ObjE
