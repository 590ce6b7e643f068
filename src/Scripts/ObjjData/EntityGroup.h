#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Scripts/ObjjData/AsynGroupEnumerable.h"
#include "Scripts/ObjjData/DicLink.h"
#include "Scripts/ObjjData/GroupEnumerable.h"
#include "Scripts/ObjjData/Implements.h"

namespace ObjE {

// The entities of one exact type, in order of creation. Before an entity leaves, the list repairs
// its time-sliced cursors and the newest plain one; an older plain cursor that loses its entity
// ends its walk there.
class EntityGroup {
public:
    using Predicate = std::function<bool(const std::shared_ptr<void>&)>;

    explicit EntityGroup(const EntityTags& tags) : m_tags(tags) {}

    const EntityTags& Tags() const { return m_tags; }
    int Count() const { return m_dicLink.Count(); }

    void AddEntity(std::shared_ptr<void> entity);
    void RemoveEntity(const void* entity);
    int RemoveAllEntity(const Predicate& match);
    void Clear();

    template <class T>
    std::vector<std::shared_ptr<T>> GetList() {
        std::vector<std::shared_ptr<T>> entities;
        entities.reserve(Count());
        for (const auto cursor = GetEnumerator(); cursor->MoveNext();)
            entities.push_back(std::static_pointer_cast<T>(cursor->Current()));
        return entities;
    }

    template <class T>
    bool TryGetFirst(std::shared_ptr<T>& entity) const {
        const DicLink::Node* first = m_dicLink.First();
        entity = first ? std::static_pointer_cast<T>(first->Item) : nullptr;
        return first != nullptr;
    }

    // A new plain cursor, which from now on is the one that gets repaired.
    std::shared_ptr<GroupEnumerable> GetEnumerator();
    // A new time-sliced cursor that lives as long as the list.
    AsynGroupEnumerable& GetAsynEnumerator(int ghz, IGhzCalculator& ghzor);

private:
    const EntityTags& m_tags;
    DicLink m_dicLink;
    std::shared_ptr<GroupEnumerable> syncEnumer;
    std::vector<std::unique_ptr<AsynGroupEnumerable>> asynEnumers;
};

}  // namespace ObjE
