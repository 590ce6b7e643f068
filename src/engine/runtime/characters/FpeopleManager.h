#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/core/ManagerTemplate.h"
#include "platform/core/Ref.h"

namespace Kesmer {

class FCBasePeople;
class Timer_Logic;

// The characters that are in play, each with the timer that runs its AI.
class FpeopleManager : public ManagerTemplate<FpeopleManager> {
public:
    static constexpr const char* LogicKey = "FBasePeople_";

    // Both do nothing the second time.
    void RegPeople(FCBasePeople& people);
    void RemovePeople(FCBasePeople& people);

    const std::vector<platform::Ref<FCBasePeople>>& Peoples() const { return mPeoples; }

private:
    std::vector<platform::Ref<FCBasePeople>> mPeoples;
    // By character id.
    std::map<std::int64_t, std::shared_ptr<Timer_Logic>> mTimers;
};

}  // namespace Kesmer
