#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/runtime/animation/FCAnimator.h"
#include "engine/runtime/characters/FBodyBase.h"
#include "platform/animation/SkinnedMeshRenderer.h"

namespace Kesmer {

// A 3D body: a skeleton, exchangeable parts that are combined into one skinned mesh on it, and weapons that
// hang on its bones.
class FCMeshBody : public FBodyBase {
public:
    struct AttachmentPair {
        std::string partName;
        // The resource name of a template with skinned meshes.
        std::string sourceName;
    };

    // Makes the skeleton from the template of that name, under this object.
    void CreateBones(const std::string& skeletonName);
    // The first of that name in the skeleton.
    platform::Ref<platform::SceneObject> GetBone(const std::string& name) const;

    // The new part shows once the attachments are applied, which `isUpdate` does at once.
    void ChangeAttachment(const std::string& partName, const std::string& sourceName, bool isUpdate);
    void ChangeAttachments(const std::vector<AttachmentPair>& pairs);
    void ApplyAttachments();

    // Replaces what hangs on the bone; an empty source name only takes it off.
    platform::Ref<platform::SceneObject> ChangeWeapon(const std::string& boneName,
                                                      const std::string& sourceName);

    void Init() override;
    std::string GetAnimationName(int layer) const override;
    int GetAnimationKey(const std::string& key) const override;
    void PlayAnimationKey(const std::string& key, int value) override;
    void PlayAnimation(const std::string& name, bool isLoop, int layer) override;
    void SetSpeed(float speed) override;
    void AddEventName(const std::string& animation, float position, const std::string& key) override;
    void RegEvent(const FAnimatorData::Listener& callBack) override;

private:
    // There is a material for each piece and a bone for each joint, null where the source has none: a gap
    // would hand every later piece its neighbour's.
    struct BodyPart {
        std::vector<platform::SkinnedMesh::Piece> combines;
        std::vector<platform::Ref<platform::SceneObject>> bones;
        std::vector<std::shared_ptr<platform::Material>> mats;
    };

    void ChangeAttachment(const AttachmentPair& pair);
    void AddToPart(BodyPart& part, const platform::SkinnedMeshRenderer& source,
                   const AttachmentPair& pair) const;

    tsl::ordered_map<std::string, BodyPart> mParts;
    std::vector<platform::Ref<platform::SceneObject>> mBones;
    platform::Ref<platform::SceneObject> mBody;
    std::map<std::string, platform::Ref<platform::SceneObject>> mWeapons;
    platform::Ref<FCAnimator> mBodyAnimator;
};

}  // namespace Kesmer
