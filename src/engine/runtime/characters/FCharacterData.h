#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/core/UnitData.h"

namespace Kesmer {

// One kind of timed modifier, known by its key. The one that is registered on a character holds the copies
// that were applied to that character, and is told as each begins, runs and ends. Derive from
// `FCharacterDataOf`, which supplies the copying.
class FCharacterData : public UnitData {
public:
    // Applies a copy of the modifier, for the copy's `mTimeDp`.
    void AddFCharacter(FCharacterData& modifier);
    // Runs the applied copies, latest first. One ends when its time is below 0.
    void ComputeData(float seconds);

    virtual std::shared_ptr<FCharacterData> GetCloneInistane() const = 0;

    virtual std::string GetKey() const { return {}; }
    virtual void EndCharacter(FCharacterData& /*copy*/) {}
    virtual void BeginCharacter(FCharacterData& /*modifier*/) {}
    virtual void LogicCharacter(float /*seconds*/, FCharacterData& /*copy*/) {}

    // Seconds left.
    float mTimeDp = 0;

protected:
    std::vector<std::shared_ptr<FCharacterData>> mDataList;
};

template <class T>
class FCharacterDataOf : public FCharacterData {
public:
    std::shared_ptr<FCharacterData> GetCloneInistane() const override {
        return std::make_shared<T>(static_cast<const T&>(*this));
    }
};

}  // namespace Kesmer
