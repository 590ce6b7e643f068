/*
 * Ties an AI to its host character and passes messages on to that host.
 */
#include "engine/runtime/characters/FBaseAI.h"

#include "engine/runtime/characters/FCBasePeople.h"

namespace Kesmer {

void FBaseAI::CreateBasetAI(FCBasePeople& host) {
    mHostPeople = host;
}

platform::SceneObject& FBaseAI::getHostObject() const {
    return mHostPeople ? mHostPeople->Object() : Object();
}

bool FBaseAI::SentMessage(FCBasePeople& bp, const std::string& key, const PeopleMessageData& data) {
    // CreateBasetAI must have set the host first; `bp` is the sender.
    return bp.SentPeopleMessage(*mHostPeople, key, data);
}

}  // namespace Kesmer
