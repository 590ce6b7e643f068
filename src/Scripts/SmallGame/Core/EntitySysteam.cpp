/*
 * Sorts each system by the phase interfaces it implements, then serves each phase call by walking
 * that phase's list. The lists hold plain pointers to objects that m_systems owns, so a listed
 * system must stay owned there.
 */
#include "Scripts/SmallGame/Core/EntitySysteam.h"

#include <cstddef>
#include <utility>

namespace Varnel {
namespace {

template <class TPhase>
void Enlist(std::vector<TPhase*>& phase, IEntitySystem* sys) {
    // The cast gives null for a system without this interface, and also for a null system, which
    // therefore joins no phase.
    if (auto* member = dynamic_cast<TPhase*>(sys)) phase.push_back(member);
}

// By position, since a system may add another.
template <class TPhase>
void Run(const std::vector<TPhase*>& phase, void (TPhase::*operation)()) {
    for (std::size_t i = 0; i < phase.size(); ++i) (phase[i]->*operation)();
}

}  // namespace

EntitySysteam& EntitySysteam::AddSystem(std::unique_ptr<IEntitySystem> sys) {
    IEntitySystem* added = m_systems.emplace_back(std::move(sys)).get();
    Enlist(m_initSystem, added);
    Enlist(m_updateSystem, added);
    Enlist(m_lateUpdateSystem, added);
    Enlist(m_destroySysteam, added);
    return *this;
}

void EntitySysteam::OnInit() {
    Run(m_initSystem, &IInitSytstem::OnInit);
}

void EntitySysteam::Update() {
    Run(m_updateSystem, &IUpdateSystem::Update);
}

void EntitySysteam::Clearup() {
    Run(m_lateUpdateSystem, &IClearupSystem::Clearup);
}

void EntitySysteam::OnDestroy() {
    Run(m_destroySysteam, &IDestorySystem::OnDestroy);
}

void EntitySysteam::Clear() {
    ForEachReactive(&IReactiveSystem::Clear);
}

// Deactivation comes first because the reactive systems are found through m_updateSystem. Once
// that is empty, Clear reaches none of them.
void EntitySysteam::RemoveAll() {
    ForEachReactive(&IReactiveSystem::DeActive);
    m_updateSystem.clear();
}

void EntitySysteam::ForEachReactive(void (IReactiveSystem::*operation)()) {
    for (IUpdateSystem* sys : m_updateSystem) {
        if (auto* reactive = dynamic_cast<IReactiveSystem*>(sys)) (reactive->*operation)();
    }
}

}  // namespace Varnel
