#include "engine/runtime/characters/FStateMachine.h"

#include <algorithm>

namespace Kesmer {

std::shared_ptr<FCharacterData> FStateMachine::GetCharacterData(const std::string& key) const {
    const auto found = std::ranges::find(mFCharacterDataList, key, &FCharacterData::GetKey);
    return found == mFCharacterDataList.end() ? nullptr : *found;
}

// Both walks are over a copy of the list, since a callback may register another modifier.
void FStateMachine::InfluenceMachine(const FStateMachine& other) {
    for (const auto& modifier : std::vector(other.mFCharacterDataList)) {
        if (const auto own = GetCharacterData(modifier->GetKey())) own->AddFCharacter(*modifier);
    }
}

void FStateMachine::PlayUpdate(float seconds) {
    for (const auto& modifier : std::vector(mFCharacterDataList)) modifier->ComputeData(seconds);
}

}  // namespace Kesmer
