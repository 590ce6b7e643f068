#include "engine/runtime/characters/FCharacterData.h"

#include <algorithm>

namespace Kesmer {

void FCharacterData::AddFCharacter(FCharacterData& modifier) {
    const std::shared_ptr<FCharacterData> copy = modifier.GetCloneInistane();
    // Otherwise a modifier applied again and again would keep every earlier copy alive.
    copy->mDataList.clear();
    mDataList.push_back(copy);
    BeginCharacter(modifier);
}

void FCharacterData::ComputeData(float seconds) {
    // The callbacks may apply copies, or take them away.
    const std::vector applied(mDataList.rbegin(), mDataList.rend());
    for (const std::shared_ptr<FCharacterData>& copy : applied) {
        if (std::ranges::find(mDataList, copy) == mDataList.end()) continue;
        LogicCharacter(seconds, *copy);
        copy->mTimeDp -= seconds;
        if (copy->mTimeDp < 0 && std::erase(mDataList, copy) > 0) EndCharacter(*copy);
    }
}

}  // namespace Kesmer
