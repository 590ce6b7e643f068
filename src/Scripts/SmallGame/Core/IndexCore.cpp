#include "Scripts/SmallGame/Core/IndexCore.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace Varnel {

std::vector<int> IndexCore::DistinctIndexs(std::vector<int> indices) {
    std::ranges::sort(indices);
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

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
    for (const int index : indexs) mask.set(static_cast<std::size_t>(index));
    switch (type) {
        case MatchType::All:
            m_allOf = {std::move(indexs), mask};
            break;
        case MatchType::Any:
            m_anyOf = {std::move(indexs), mask};
            break;
        case MatchType::NoneAny:
            m_noneOf = {std::move(indexs), mask};
            break;
    }
}

std::vector<int> IndexCore::GetRelationIndexs() const {
    const Entity::SlotMask related = m_allOf.Mask | m_anyOf.Mask | m_noneOf.Mask;
    std::vector<int> indexs;
    for (std::size_t index = 0; index < related.size(); ++index) {
        if (related[index]) indexs.push_back(static_cast<int>(index));
    }
    return indexs;
}

int IndexCore::HandleHash(int hash) const {
    hash = ApplyHash(hash, m_allOf.Indexs, 3, 53);
    hash = ApplyHash(hash, m_anyOf.Indexs, 307, 367);
    return ApplyHash(hash, m_noneOf.Indexs, 647, 683);
}

bool IndexCore::EqualIndexs(const IndexCore& core) const {
    return EqualIndices(m_allOf.Indexs, core.m_allOf.Indexs) &&
           EqualIndices(m_anyOf.Indexs, core.m_anyOf.Indexs) &&
           EqualIndices(m_noneOf.Indexs, core.m_noneOf.Indexs);
}

}  // namespace Varnel
