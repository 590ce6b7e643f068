#pragma once

#include <string>

#include "engine/runtime/characters/FBaseAI.h"
#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

// Holds a character's AI, so that the AI can be replaced, and answers for it while there is none.
class FCPeopleAI : public UnitObject {
public:
    static void Describe(platform::TypeBuilder<FCPeopleAI>& type);

    // Unless an AI is set, takes the one on this object, or adds a plain one.
    void CreateAI(FCBasePeople& host);

    float PlayLogic(float seconds);
    bool EnterPeole(const platform::Ref<FCBasePeople>& other, const CollisionEvent& event);
    bool ExitPeople(const platform::Ref<FCBasePeople>& other, const CollisionEvent& event);
    bool ListenPeopleMessage(FCBasePeople& sender, const std::string& key, const PeopleMessageData& data);

    void ResetData() override;
    void Clear() override;

    platform::Ref<FBaseAI> mRealFBaseAI;
    platform::Ref<FCBasePeople> mHostPeople;
};

}  // namespace Kesmer
