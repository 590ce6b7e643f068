#pragma once

#include <memory>
#include <vector>

#include "Scripts/SmallGame/Core/IEntitySystem.h"

namespace Varnel {

// Owns systems and runs each phase over them in the order they were added; one added during a pass runs in
// that pass. It is itself a system of all four phases, so features nest. An exception ends the pass.
class EntitySysteam : public IInitSytstem,
                      public IUpdateSystem,
                      public IClearupSystem,
                      public IDestorySystem {
public:
    EntitySysteam& AddSystem(std::unique_ptr<IEntitySystem> sys);

    void OnInit() override;
    void Update() override;
    void Clearup() override;
    void OnDestroy() override;

    // Empties the collectors of the reactive systems, which keep listening.
    void Clear();

    // Deactivates the reactive systems and empties the update phase. The other phases stay.
    void RemoveAll();

private:
    void ForEachReactive(void (IReactiveSystem::*operation)());

    std::vector<std::unique_ptr<IEntitySystem>> m_systems;
    std::vector<IInitSytstem*> m_initSystem;
    std::vector<IUpdateSystem*> m_updateSystem;
    std::vector<IClearupSystem*> m_lateUpdateSystem;
    std::vector<IDestorySystem*> m_destroySysteam;
};

class Feature : public EntitySysteam {};

}  // namespace Varnel
