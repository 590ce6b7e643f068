/*
 * Forwards system and entity calls to one ObjWorld that it owns. The first such call creates the
 * world, even if it is only a query, while Update alone leaves it unmade.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Scripts/ObjjData/ObjWorld.h"

namespace ObjE {

// Holds a world with the default budget that is made only when something needs it.
class SceneObjWorld {
public:
    // Nothing here resets or replaces m_world once it is set, so later calls reach the same world.
    // The check takes no lock, so the first calls must not race.
    ObjWorld& World() {
        if (!m_world) m_world = std::make_unique<ObjWorld>();
        return *m_world;
    }

    template <class System>
    void AddSystem(std::unique_ptr<System> system) {
        World().AddSystem(std::move(system));
    }
    template <class T>
    void CreateEntity(std::shared_ptr<T> entity) {
        World().CreateEntity(std::move(entity));
    }
    template <class T>
    void DestroyEntity(std::shared_ptr<T> entity) {
        World().DestroyEntity(std::move(entity));
    }
    template <class T>
    T& UniqueData() {
        return World().UniqueData<T>();
    }
    template <class T, class Match>
    int RemoveAllEntity(Match match) {
        return World().RemoveAllEntity<T>(match);
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllEntity() {
        return World().GetAllEntity<T>();
    }
    template <class T>
    bool TryGetFirstEntity(std::shared_ptr<T>& entity) {
        return World().TryGetFirstEntity(entity);
    }

    void Update() {
        // Goes round World() so that a frame with no systems or entities does not create a world.
        if (m_world) m_world->Update();
    }

private:
    std::unique_ptr<ObjWorld> m_world;
};

}  // namespace ObjE
