/*
 * Passes a character's logic, contact and message calls on to the AI component it holds. CreateAI
 * binds that AI to the host; until one is set, PlayLogic returns 0 and the contact and message
 * calls return true.
 */
#include "engine/runtime/characters/FCPeopleAI.h"

#include "engine/runtime/characters/FCBasePeople.h"
#include "engine/runtime/core/ZefraManager.h"

namespace Kesmer {

using namespace platform;

void FCPeopleAI::Describe(TypeBuilder<FCPeopleAI>& type) {
    type.Field("mRealFBaseAI", &FCPeopleAI::mRealFBaseAI);
}

void FCPeopleAI::CreateAI(FCBasePeople& host) {
    mHostPeople = host;
    // An AI that is already set, for instance through the described field, is kept, but the call
    // below still binds it to the new host.
    if (!mRealFBaseAI) mRealFBaseAI = ZefraManager::AddComponent<FBaseAI>(Object());
    mRealFBaseAI->CreateBasetAI(host);
}

float FCPeopleAI::PlayLogic(float seconds) {
    return mRealFBaseAI ? mRealFBaseAI->PlayLogic(seconds) : 0;
}

bool FCPeopleAI::EnterPeole(const Ref<FCBasePeople>& other, const CollisionEvent& event) {
    return !mRealFBaseAI || mRealFBaseAI->EnterFB(other, event);
}

bool FCPeopleAI::ExitPeople(const Ref<FCBasePeople>& other, const CollisionEvent& event) {
    return !mRealFBaseAI || mRealFBaseAI->ExitFB(other, event);
}

bool FCPeopleAI::ListenPeopleMessage(FCBasePeople& sender, const std::string& key,
                                     const PeopleMessageData& data) {
    return !mRealFBaseAI || mRealFBaseAI->ListenMessage(sender, key, data);
}

void FCPeopleAI::ResetData() {
    if (mRealFBaseAI) mRealFBaseAI->ResetData();
}

void FCPeopleAI::Clear() {
    if (mRealFBaseAI) mRealFBaseAI->Clear();
}

}  // namespace Kesmer
