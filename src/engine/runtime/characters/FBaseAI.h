#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/objects/UnitObject.h"

namespace Kesmer {

class FCBasePeople;
struct CollisionEvent;

using PeopleMessageData = std::vector<std::shared_ptr<UnitData>>;

// How a character behaves. The game derives from it; this plain one does nothing.
class FBaseAI : public UnitObject {
public:
    void CreateBasetAI(FCBasePeople& host);
    void InitBaseAI() { InitAI(); }

    platform::Ref<FCBasePeople> getHostPeople() const { return mHostPeople; }
    // Its own object while it has no host.
    platform::SceneObject& getHostObject() const;

    // Has `bp` send a message to this AI's host.
    bool SentMessage(FCBasePeople& bp, const std::string& key, const PeopleMessageData& data = {});

    virtual void InitAI() {}
    // Answers the seconds until its next call: 0 for the next frame, below 0 for never.
    virtual float PlayLogic(float /*seconds*/) { return -1; }
    // `other` is empty for a contact with something that is no character.
    virtual bool EnterFB(const platform::Ref<FCBasePeople>& /*other*/, const CollisionEvent&) { return true; }
    virtual bool ExitFB(const platform::Ref<FCBasePeople>& /*other*/, const CollisionEvent&) { return true; }
    virtual bool ListenMessage(FCBasePeople& /*sender*/, const std::string& /*key*/,
                               const PeopleMessageData&) {
        return true;
    }

protected:
    platform::Ref<FCBasePeople> mHostPeople;
};

}  // namespace Kesmer
