/*
 * Keeps each rule twice: as an id list, which hashing and equality read, and as a bit mask, which
 * matching and the related ids use. SetIndexs writes both together so that they cannot disagree.
 */
#include "Scripts/SmallGame/Core/IndexCore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Varnel {

std::vector<int> IndexCore::DistinctIndexs(std::vector<int> indices) {
    std::ranges::sort(indices);
    // std::unique drops only adjacent repeats, hence the sort: {5, 2, 5} becomes {2, 5}.
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

// With hash 0, ids {2, 5} and factors 3 and 53, this gives 6 ^ 15 ^ 106 = 99. The order of ids
// does not matter, and an empty rule leaves the hash as an absent one does.
int IndexCore::ApplyHash(int hash, const Rule& indexs, int t1, int t2) {
    if (!indexs) return hash;
    auto bits = static_cast<std::uint32_t>(hash);
    for (const int index : *indexs)
        bits ^= static_cast<std::uint32_t>(index) * static_cast<std::uint32_t>(t1);
    bits ^= static_cast<std::uint32_t>(indexs->size()) * static_cast<std::uint32_t>(t2);
    return static_cast<int>(bits);
}

void IndexCore::SetIndexs(MatchType type, std::vector<int> indexs) {
    Entity::SlotMask mask;
    // An id outside the mask throws here, before the switch, so the previous rule survives.
    for (const int index : indexs) mask.set(static_cast<std::size_t>(index));
    switch (type) {
        case MatchType::All:
            _allOfIndexs = {std::move(indexs), mask};
            break;
        case MatchType::Any:
            _anyOfIndexs = {std::move(indexs), mask};
            break;
        case MatchType::NoneAny:
            _noneOfIndex = {std::move(indexs), mask};
            break;
    }
}

std::vector<int> IndexCore::GetRelationIndexs() const {
    const Entity::SlotMask related = _allOfIndexs.Mask | _anyOfIndexs.Mask | _noneOfIndex.Mask;
    std::vector<int> indexs;
    for (std::size_t index = 0; index < related.size(); ++index) {
        if (related[index]) indexs.push_back(static_cast<int>(index));
    }
    return indexs;
}

int IndexCore::HandleHash(int hash) const {
    hash = ApplyHash(hash, _allOfIndexs.Indexs, 3, 53);
    hash = ApplyHash(hash, _anyOfIndexs.Indexs, 307, 367);
    return ApplyHash(hash, _noneOfIndex.Indexs, 647, 683);
}

// Lists compare element by element, so {1, 2} and {2, 1} differ despite equal masks and hashes.
bool IndexCore::EqualIndexs(const IndexCore& core) const {
    return EqualIndices(_allOfIndexs.Indexs, core._allOfIndexs.Indexs) &&
           EqualIndices(_anyOfIndexs.Indexs, core._anyOfIndexs.Indexs) &&
           EqualIndices(_noneOfIndex.Indexs, core._noneOfIndex.Indexs);
}

}  // namespace Varnel
