#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "Scripts/ObjjData/EntityGroup.h"
#include "Scripts/ObjjData/Implements.h"

namespace ObjE {

// A world as its systems see it: they create, destroy and look up entities and unique data, but
// cannot register systems or run updates. Lookups go by exact type, so an interface or a base class
// finds nothing.
class IObjWorld {
public:
    virtual ~IObjWorld() = default;

    // Files the entity and runs its create systems. T must be the entity's exact type.
    template <class T>
    void CreateEntity(std::shared_ptr<T> entity) {
        const T* object = entity.get();
        if (!object || typeid(*object) != typeid(T))
            throw std::invalid_argument("CreateEntity needs an entity of exactly the type it is given as");
        File(entity, TagsOf<T>());
    }

    // Removes the entity and runs its destroy systems, even if it has left the world before.
    template <class T>
    void DestroyEntity(std::shared_ptr<T> entity) {
        if (!entity) throw std::invalid_argument("DestroyEntity needs an entity");
        T& object = *entity;
        if constexpr (std::is_polymorphic_v<T>)
            Unfile({entity, dynamic_cast<void*>(&object)}, typeid(object));
        else
            Unfile(entity, typeid(T));
    }

    // The world's one T, made on first request.
    template <class T>
    T& UniqueData() {
        std::shared_ptr<void>& data = UniqueSlot(typeid(T));
        if (!data) data = std::make_shared<T>();
        return *static_cast<T*>(data.get());
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetAllEntity() {
        EntityGroup* list = FindList(typeid(T));
        return list ? list->GetList<T>() : std::vector<std::shared_ptr<T>>();
    }

    template <class T>
    bool TryGetFirstEntity(std::shared_ptr<T>& entity) {
        entity = nullptr;
        const EntityGroup* list = FindList(typeid(T));
        return list && list->TryGetFirst(entity);
    }

    // Empties every list without running destroy systems.
    virtual void ClearAllEntity() = 0;

protected:
    virtual void File(const std::shared_ptr<void>& entity, const EntityTags& tags) = 0;
    virtual void Unfile(const std::shared_ptr<void>& entity, std::type_index type) = 0;
    virtual EntityGroup* FindList(std::type_index type) = 0;
    virtual std::shared_ptr<void>& UniqueSlot(std::type_index type) = 0;
};

// Systems of every role have the same rights.
using ICreateObjWorld = IObjWorld;
using IUpdateObjWorld = IObjWorld;
using IDestroyObjWorld = IObjWorld;

}  // namespace ObjE
