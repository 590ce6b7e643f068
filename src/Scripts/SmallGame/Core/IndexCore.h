#pragma once

#include <optional>
#include <vector>

#include "Scripts/SmallGame/Core/Entity.h"

namespace Varnel {

enum class MatchType { All, Any, NoneAny };

// The three rules of a matcher: all-of, any-of and none-of. An absent rule differs from an empty one: an
// empty any-of rule matches nothing.
class IndexCore {
public:
    using Rule = std::optional<std::vector<int>>;

    static std::vector<int> DistinctIndexs(std::vector<int> indices);
    static int ApplyHash(int hash, const Rule& indexs, int t1, int t2);
    static bool EqualIndices(const Rule& i1, const Rule& i2) { return i1 == i2; }

    // Throws std::out_of_range for an id that names no slot.
    void SetIndexs(MatchType type, std::vector<int> indexs);

    bool Matches(const IEntity& entity) const {
        const Entity::SlotMask filled = entity.FilledSlots();
        return (filled & _allOfIndexs.Mask) == _allOfIndexs.Mask &&
               (!_anyOfIndexs.Indexs || (filled & _anyOfIndexs.Mask).any()) &&
               (filled & _noneOfIndex.Mask).none();
    }

    // The ids of all three rules, ascending and without repeats.
    std::vector<int> GetRelationIndexs() const;

    int HandleHash(int hash) const;
    bool EqualIndexs(const IndexCore& core) const;

private:
    struct Clause {
        Rule Indexs;
        Entity::SlotMask Mask;
    };

    Clause _allOfIndexs;
    Clause _anyOfIndexs;
    Clause _noneOfIndex;
};

}  // namespace Varnel
