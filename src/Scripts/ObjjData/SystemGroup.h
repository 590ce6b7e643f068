#pragma once

#include <memory>
#include <vector>

#include "Scripts/ObjjData/EntityGroup.h"
#include "Scripts/ObjjData/ObjSystem.h"

namespace ObjE {

class ObjWorld;

// The systems that handle one type, by role, and the entity lists they walk.
class SystemGroup {
public:
    explicit SystemGroup(IGhzCalculator& ghzor) : m_ghzor(ghzor) {}

    void AddSystem(ObjSystem& system);
    // The tag shows the list's entities as the handled type.
    void AddEntityGroup(EntityGroup& list, const EntityTag& tag);

    // Gives each time-sliced system its share. Cursors made before keep the share they have.
    void Init(const ObjWorld& world);
    void Create(const std::shared_ptr<void>& entity);
    void Update();
    void UpdateAsyn();
    void Destroy(const std::shared_ptr<void>& entity);

private:
    template <class T>
    struct Tagged {
        T* Source;
        const EntityTag* Tag;
    };

    // A time-sliced system with its share of the budget and one cursor for each list.
    class AsynSystemData {
    public:
        AsynSystemData(UpdateRole& system, const IAsynSystem& slicing)
            : m_system(&system), m_slicing(&slicing) {}

        void SetGhz(const ObjWorld& world);
        void AddEntityGroup(EntityGroup& list, const EntityTag& tag, IGhzCalculator& ghzor);
        void Update();

    private:
        static constexpr int kInitialShare = 1000;

        UpdateRole* m_system;
        const IAsynSystem* m_slicing;
        int m_ghz = kInitialShare;
        std::vector<Tagged<AsynGroupEnumerable>> m_aenumers;
    };

    IGhzCalculator& m_ghzor;
    std::vector<CreateRole*> m_creates;
    std::vector<UpdateRole*> m_updates;
    std::vector<AsynSystemData> m_asynUpdates;
    std::vector<DestroyRole*> m_destroys;
    std::vector<Tagged<EntityGroup>> m_entityGroups;
};

}  // namespace ObjE
