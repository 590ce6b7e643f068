#pragma once

#include "Scripts/SmallGame/Display/Manager.h"

namespace SmallGame {

// Hands the object of a destroyed entity back to the pool, once however often the entity is destroyed.
class DestroySystem : public ObjE::DestroySystem<ITransEntity> {
public:
    void OnDestroy(const std::shared_ptr<ITransEntity>& entity) override {
        if (const auto object = entity->TakeTransform())
            ManagerOf(World()).DestroyGO(object, entity->infoID());
    }
};

}  // namespace SmallGame
