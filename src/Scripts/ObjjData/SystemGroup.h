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
    static constexpr int kInitialShare = 1000;

    template <class Source>
    struct Tagged {
        Source* source;
        const EntityTag* tag;
    };

    struct AsynSystemData {
        UpdateRole* system;
        const IAsynSystem* slicing;
        int ghz = kInitialShare;
        std::vector<Tagged<AsynGroupEnumerable>> cursors = {};
    };

    IGhzCalculator& m_ghzor;
    std::vector<CreateRole*> m_creates;
    std::vector<UpdateRole*> m_updates;
    std::vector<AsynSystemData> m_asynUpdates;
    std::vector<DestroyRole*> m_destroys;
    std::vector<Tagged<EntityGroup>> m_entityGroups;
};

}  // namespace ObjE
