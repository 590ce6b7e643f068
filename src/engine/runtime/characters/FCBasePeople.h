#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/characters/FCAnimationBody.h"
#include "engine/runtime/characters/FCPeopleAI.h"
#include "engine/runtime/characters/FStateMachine.h"
#include "engine/runtime/characters/FTKObject.h"
#include "platform/core/Delegate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"

namespace Kesmer {

class FArpgMachine;
class FCMeshBody;
class FCUniversalPanel;
class Timer_Logic;

// The root of a character: its id and layers, its collision box, its AI and its body, a machine of timed
// modifiers and a chain of actions. While the library is running, enabling it brings it into play and starts
// its AI. Each time it is taken from a pool it is a new character, with a new id and new machines.
class FCBasePeople : public FTKObject {
public:
    static constexpr const char* PEOPLEAI = "F_AI";
    static constexpr const char* PEOPLEBODY = "F_BODY";
    // The action chain's data holds a `Ref` to the character under this key.
    static constexpr const char* FBASEPEOPLE = "FBasePeople";

    static void Describe(platform::TypeBuilder<FCBasePeople>& type);

    void InitData() { InitPeople(); }
    // Does nothing the second time.
    void InitPeople();
    // Finds the box, and sets up the AI and the body.
    void CreatePeople();
    // Takes it out of play, as disabling does.
    void OnDestory();
    void ResetData() override;
    void Clear() override;

    // Counts from 1, and is never given twice in a run.
    std::int64_t GetOnlyId() const { return mOnlyId; }

    // The callback of the AI's timer.
    float PlayAI(Timer_Logic& timer);
    // Advances the machines and the body by this frame. The game calls it from a timer of its choosing.
    void PlayMachine(Timer_Logic& timer);

    platform::Ref<FBaseAI> getPeopleAI() const { return mPeopleAI ? mPeopleAI->mRealFBaseAI : nullptr; }
    platform::Ref<FCBasePeople> GetChildPeople(const std::string& name) const;
    platform::Ref<FBaseAI> GetChildAI(const std::string& name) const;
    // These throw std::bad_cast for an AI of another type.
    template <class T>
    platform::Ref<T> GetAI() const {
        return CastAI<T>(getPeopleAI());
    }
    template <class T>
    platform::Ref<T> GetChildAI(const std::string& name) const {
        return CastAI<T>(GetChildAI(name));
    }

    // These three give the AI's answer, which is true when there is no AI.
    bool SentPeopleMessage(FCBasePeople& receiver, const std::string& key,
                           const PeopleMessageData& data = {});
    bool CollisionMySelf(const platform::Ref<FCBasePeople>& other, const CollisionEvent& event);
    bool ExitMySelf(const platform::Ref<FCBasePeople>& other, const CollisionEvent& event);

    // Where the line between the two 2D boxes' centres enters the other's box; zero with a 3D box.
    platform::Vec3 ComputeHitPos(const FCBasePeople& other) const;
    platform::Ref<platform::BoxCollider2D> getBoxCollder() const { return mBoxCollider; }
    platform::Ref<platform::BoxCollider> Get3DBoxCollder() const { return m3DBoxCollider; }

    // These throw before the character is initialised.
    void RegisterData(std::shared_ptr<FCharacterData> modifier);
    void InfluenceMachine(const FCBasePeople& other);
    void InfluenceMachine(std::shared_ptr<FCharacterData> modifier);

    // Layer numbers wrap around at 32.
    int SetLayMask(int lay, bool isReset) { return mLayMask = GetLayMask(lay, isReset ? 0 : mLayMask); }
    bool IsHaveLay(int lay) const { return IsHaveSameLayMask(GetLayMask(lay, 0)); }
    bool IsHaveSameLayMask(int mask) const { return (mLayMask & mask) != 0; }
    static constexpr int GetLayMask(int lay, int mask) { return mask | 1 << (lay & 31); }
    static constexpr int DeleteLayMask(int lay, int mask) { return DeleteMask(GetLayMask(lay, 0), mask); }
    static constexpr int DeleteMask(int bits, int mask) { return mask & ~bits; }

    // Empty unless the real body is a `T`.
    template <class T>
    platform::Ref<T> GetRealBody() const {
        return mBody ? mBody->nRealBody.As<T>() : nullptr;
    }
    // Gives the real body, which must be a mesh body, the skeleton of that name.
    platform::Ref<FCMeshBody> CreateMeshBody(const std::string& boneName);

    int GetAnimationKey(const std::string& key) const { return mBody->GetAnimationKey(key); }
    void PlayAnimationKey(const std::string& key, int value) { mBody->PlayAnimationKey(key, value); }
    std::string GetAnimationName() const { return mBody->GetAnimationName(); }
    // See `FBodyBase::Play`.
    void PlayAnimation(const std::string& name, float speed = -1, bool isReset = false, bool isLoop = false,
                       int layer = 0) {
        mBody->Play(name, speed, isReset, isLoop, layer);
    }
    void RegEvent(const FAnimatorData::Listener& callBack) { mBody->RegEvent(callBack); }
    void AddEventName(const std::string& animation, float position, const std::string& key) {
        mBody->AddEventName(animation, position, key);
    }
    void SetAnimationColor(platform::Color color) { mBody->SetColor(color); }

    FCAnimationBody::FAnimationType mAnimationType = FCAnimationBody::FAnimationType::FAT_U2D;
    bool mIs3DBox = false;
    // Also queues its contacts with objects that are no characters.
    bool mIsColliderBox = false;
    int mLayMask = 1;
    platform::Ref<FCPeopleAI> mPeopleAI;
    platform::Ref<FCAnimationBody> mBody;
    platform::Ref<FCUniversalPanel> mainPanel;
    platform::Ref<FCBasePeople> mParentPeople;
    std::vector<platform::Ref<FCBasePeople>> mChildPeoples;

    platform::Ref<platform::BoxCollider2D> mBoxCollider;
    platform::Ref<platform::BoxCollider> m3DBoxCollider;
    // Null until it is initialised.
    std::shared_ptr<FStateMachine> mStateMachine;
    std::shared_ptr<FArpgMachine> mArpgMachine;
    // Called at the end of `PlayMachine`.
    platform::Delegate<Timer_Logic&> CallPlayMachine;

protected:
    void OnEnable() override;
    void OnDisable() override { OnDestory(); }

    std::int64_t mOnlyId = 0;

private:
    template <class T>
    static platform::Ref<T> CastAI(const platform::Ref<FBaseAI>& ai) {
        return ai ? &dynamic_cast<T&>(*ai) : nullptr;
    }

    // Shared, so that a modifier which sends the character through its pool does not destroy its own machine.
    std::shared_ptr<FStateMachine> Modifiers() const;
    void OnContact(const platform::Contact& contact);

    bool mIsInit = false;
};

}  // namespace Kesmer
