/*
 * Takes a character in and out of play and connects its AI, body and machines to the managers.
 * Enabling hooks up its colliders and, once the library is running, initialises it and registers
 * it with FpeopleManager. Contacts go to CollisionManager's queue and come back to the AI through
 * CollisionMySelf and ExitMySelf. ResetData drops the machines and clears mIsInit, so the next
 * InitPeople builds them anew under a new id.
 */
#include "engine/runtime/characters/FCBasePeople.h"

#include <stdexcept>
#include <utility>

#include "engine/runtime/characters/CollisionManager.h"
#include "engine/runtime/characters/FCMeshBody.h"
#include "engine/runtime/characters/FpeopleManager.h"
#include "engine/runtime/core/ZefraManager.h"
#include "engine/runtime/items/FCUniversalPanel.h"
#include "engine/runtime/machines/FArpgMachine.h"
#include "engine/runtime/timers/Timer_Logic.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"

namespace Kesmer {

using namespace platform;

namespace {
struct PeopleIds {
    std::int64_t mMaxPeopleNum = 0;
};
}  // namespace

void FCBasePeople::Describe(TypeBuilder<FCBasePeople>& type) {
    type.Field("mAnimationType", &FCBasePeople::mAnimationType)
        .Field("mIs3DBox", &FCBasePeople::mIs3DBox)
        .Field("mIsColliderBox", &FCBasePeople::mIsColliderBox)
        .Field("mLayMask", &FCBasePeople::mLayMask)
        .Field("mPeopleAI", &FCBasePeople::mPeopleAI)
        .Field("mBody", &FCBasePeople::mBody)
        .Field("mainPanel", &FCBasePeople::mainPanel)
        .Field("mParentPeople", &FCBasePeople::mParentPeople)
        .Field("mChildPeoples", &FCBasePeople::mChildPeoples);
}

void FCBasePeople::InitPeople() {
    if (mIsInit) return;
    mOnlyId = ++Runtime::Slot<PeopleIds>().mMaxPeopleNum;
    CreatePeople();
    // Set before InitAI, so that an AI which disables and enables the character as it starts does
    // not initialise it twice.
    mIsInit = true;
    mStateMachine = std::make_shared<FStateMachine>();
    mArpgMachine = std::make_shared<FArpgMachine>();
    mArpgMachine->SetData(FBASEPEOPLE, Ref<FCBasePeople>(this));
    // Comes last because the AI may already add modifiers or actions, and RegisterData throws
    // while there is no state machine.
    if (const Ref<FBaseAI> ai = getPeopleAI()) ai->InitAI();
}

void FCBasePeople::CreatePeople() {
    // Only the collider of the chosen kind is looked up, so callers must expect the other pointer
    // to be null.
    if (mIs3DBox) {
        m3DBoxCollider = GetComponent<BoxCollider>();
    } else {
        mBoxCollider = GetComponent<BoxCollider2D>();
    }
    if (mPeopleAI) mPeopleAI->CreateAI(*this);
    if (mBody) mBody->Init();
}

void FCBasePeople::OnDestory() {
    // Disabling and ResetData both lead here, so it can run for a character that has already been
    // removed.
    FpeopleManager::instance().RemovePeople(*this);
}

void FCBasePeople::ResetData() {
    OnDestory();
    mStateMachine.reset();
    mArpgMachine.reset();
    mIsInit = false;
    if (mPeopleAI) mPeopleAI->ResetData();
}

void FCBasePeople::Clear() {
    if (mPeopleAI) mPeopleAI->Clear();
}

float FCBasePeople::PlayAI(Timer_Logic& timer) {
    return mPeopleAI ? mPeopleAI->PlayLogic(timer.delayTime()) : 0;
}

void FCBasePeople::PlayMachine(Timer_Logic& timer) {
    const float seconds = Time::Delta();
    // The local copies keep a machine alive through its own update even if that resets the
    // character. The second member is read only afterwards, so an action chain dropped by a
    // modifier is skipped.
    if (const auto modifiers = mStateMachine) modifiers->PlayUpdate(seconds);
    if (const auto actions = mArpgMachine) actions->PlayUpdate(seconds);
    if (mBody) mBody->PlayUpdate(seconds);
    CallPlayMachine(timer);
}

Ref<FCBasePeople> FCBasePeople::GetChildPeople(const std::string& name) const {
    // Looks at direct children only and answers the first of that name; empty entries are passed
    // over.
    for (const Ref<FCBasePeople>& child : mChildPeoples) {
        if (child && child->Object().Name() == name) return child;
    }
    return {};
}

Ref<FBaseAI> FCBasePeople::GetChildAI(const std::string& name) const {
    const Ref<FCBasePeople> child = GetChildPeople(name);
    return child ? child->getPeopleAI() : nullptr;
}

bool FCBasePeople::SentPeopleMessage(FCBasePeople& receiver, const std::string& key,
                                     const PeopleMessageData& data) {
    // The receiver's AI decides, with this character as the sender.
    return !receiver.mPeopleAI || receiver.mPeopleAI->ListenPeopleMessage(*this, key, data);
}

bool FCBasePeople::CollisionMySelf(const Ref<FCBasePeople>& other, const CollisionEvent& event) {
    return !mPeopleAI || mPeopleAI->EnterPeole(other, event);
}

bool FCBasePeople::ExitMySelf(const Ref<FCBasePeople>& other, const CollisionEvent& event) {
    return !mPeopleAI || mPeopleAI->ExitPeople(other, event);
}

Vec3 FCBasePeople::ComputeHitPos(const FCBasePeople& other) const {
    if (mIs3DBox) return Vec3(0);
    const Vec3 target = other.mBoxCollider->WorldBox().Center;
    // Both characters need a 2D box. Hits on objects in between are passed over: from (0, 0) to a
    // box 2 wide centred on (4, 0), the answer is (3, 0). If the line reports no hit on the other,
    // its centre serves instead.
    for (const RaycastHit& hit : Physics::Linecast2D(Vec2(mBoxCollider->WorldBox().Center), Vec2(target))) {
        if (hit.Object == &other.Object()) return hit.Point;
    }
    return target;
}

void FCBasePeople::RegisterData(std::shared_ptr<FCharacterData> modifier) {
    Modifiers()->RegisterData(std::move(modifier));
}

void FCBasePeople::InfluenceMachine(const FCBasePeople& other) {
    Modifiers()->InfluenceMachine(*other.Modifiers());
}

void FCBasePeople::InfluenceMachine(std::shared_ptr<FCharacterData> modifier) {
    // Wraps the single modifier in a temporary machine, so that it takes the same path as another
    // character's modifiers.
    FStateMachine source;
    source.RegisterData(std::move(modifier));
    Modifiers()->InfluenceMachine(source);
}

Ref<FCMeshBody> FCBasePeople::CreateMeshBody(const std::string& boneName) {
    const Ref<FCMeshBody> body = GetRealBody<FCMeshBody>();
    body->CreateBones(boneName);
    return body;
}

void FCBasePeople::OnEnable() {
    // The handlers stay while it is disabled, so that the contacts it had are still reported as ended.
    const Event<const Contact&>::Handler handler{this, &FCBasePeople::OnContact};
    for (const Ref<Collider>& collider : Object().GetComponents<Collider>()) {
        // Enabling happens repeatedly, and a handler added twice would queue each contact twice.
        if (!collider->Contacts.Contains(handler)) collider->Contacts.Add(handler);
    }
    // The contact handlers are already in place by now, even though the character has no id or
    // machines yet.
    if (!ZefraManager::IsInitZefra()) return;
    InitPeople();
    // The AI may have put the character away again as it started.
    if (IsRunning()) FpeopleManager::instance().RegPeople(*this);
}

std::shared_ptr<FStateMachine> FCBasePeople::Modifiers() const {
    if (!mStateMachine)
        throw std::logic_error("The character \"" + Object().Name() + "\" is not initialised");
    return mStateMachine;
}

void FCBasePeople::OnContact(const Contact& contact) {
    CollisionManager::RegEvent(*this, contact.Other, contact.Began);
}

}  // namespace Kesmer
