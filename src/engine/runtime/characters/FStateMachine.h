#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/runtime/characters/FCharacterData.h"
#include "engine/runtime/core/UnitData.h"

namespace Kesmer {

// The kinds of modifier that can affect one character. It is immune to any that is not registered.
class FStateMachine : public UnitData {
public:
    void RegisterData(std::shared_ptr<FCharacterData> modifier) {
        mFCharacterDataList.push_back(std::move(modifier));
    }
    // The first with that key, or null.
    std::shared_ptr<FCharacterData> GetCharacterData(const std::string& key) const;

    // Applies each of the other machine's modifiers to this one.
    void InfluenceMachine(const FStateMachine& other);
    void PlayUpdate(float seconds);

private:
    std::vector<std::shared_ptr<FCharacterData>> mFCharacterDataList;
};

}  // namespace Kesmer
