/*
 * Builds a skinned body from a skeleton and named parts, and hands animation calls to the animator
 * on it. CreateBones has to succeed first, because parts find their joints by name in the list it
 * fills and ApplyAttachments writes to the renderer it adds. Changing a part only stores its
 * pieces, bones and materials; ApplyAttachments then joins the stored parts into one mesh. Without
 * an animator, the animation calls do nothing or return empty text or 0.
 */
#include "engine/runtime/characters/FCMeshBody.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

#include <fmt/format.h>

#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"
#include "platform/scene/resources/Template.h"

namespace Kesmer {

using namespace platform;

namespace {
constexpr float kCrossFadeSeconds = 0.2f;
}  // namespace

void FCMeshBody::CreateBones(const std::string& skeletonName) {
    const Ref<SceneObject> skeleton = ZefraManager::Create(skeletonName, Object());
    // A failed creation leaves the former body, bones and animator in place.
    if (!skeleton) return;
    mBody = skeleton;
    mBones.clear();
    // Inactive objects are listed too, so a part can bind to a joint that is switched off.
    mBody->ForEachInTree(Inactive::Include, [this](SceneObject& bone) { mBones.emplace_back(bone); });
    ZefraManager::AddComponent<SkinnedMeshRenderer>(*mBody);
    mBodyAnimator = ZefraManager::AddComponent<FCAnimator>(*mBody);
    Init();
}

Ref<SceneObject> FCMeshBody::GetBone(const std::string& name) const {
    const auto bone = std::ranges::find_if(
        mBones, [&](const Ref<SceneObject>& each) { return each && each->Name() == name; });
    return bone == mBones.end() ? nullptr : *bone;
}

void FCMeshBody::ChangeAttachment(const std::string& partName, const std::string& sourceName, bool isUpdate) {
    ChangeAttachment({partName, sourceName});
    if (isUpdate) ApplyAttachments();
}

void FCMeshBody::ChangeAttachments(const std::vector<AttachmentPair>& pairs) {
    for (const AttachmentPair& pair : pairs) ChangeAttachment(pair);
    ApplyAttachments();
}

void FCMeshBody::ApplyAttachments() {
    // The three lists grow in the same part order, which keeps bones and materials in step with
    // the pieces. A replaced part keeps its place in the ordered map.
    BodyPart whole;
    for (const auto& [name, part] : mParts) {
        std::ranges::copy(part.combines, std::back_inserter(whole.combines));
        std::ranges::copy(part.bones, std::back_inserter(whole.bones));
        std::ranges::copy(part.mats, std::back_inserter(whole.mats));
    }
    const Ref<SkinnedMeshRenderer> renderer = mBody->GetComponent<SkinnedMeshRenderer>();
    renderer->SharedMesh = SkinnedMesh::Combine(whole.combines);
    renderer->Bones = std::move(whole.bones);
    renderer->SetMaterials(std::move(whole.mats));
}

Ref<SceneObject> FCMeshBody::ChangeWeapon(const std::string& boneName, const std::string& sourceName) {
    const Ref<SceneObject> bone = GetBone(boneName);
    if (!bone) {
        Log::Error(fmt::format("{}武器切换,骨骼:{}没有找到", sourceName, boneName));
        return {};
    }
    const Ref<SceneObject> weapon = sourceName.empty() ? nullptr : ZefraManager::Create(sourceName, bone);
    // The map takes the new value before the old weapon is removed, so it never goes on holding a
    // removed one. With an empty source name the bone's entry stays, but null.
    ZefraManager::Remove(std::exchange(mWeapons[boneName], weapon));
    return weapon;
}

void FCMeshBody::Init() {
    // After CreateBones the animator is already set; the search is for an Init call that comes
    // without it.
    if (!mBodyAnimator) mBodyAnimator = Object().GetComponentInChildren<FCAnimator>();
    if (mBodyAnimator) mBodyAnimator->Init();
}

std::string FCMeshBody::GetAnimationName(int) const {
    return mBodyAnimator ? mBodyAnimator->GetCurAnimationName() : std::string();
}

int FCMeshBody::GetAnimationKey(const std::string& key) const {
    return mBodyAnimator ? mBodyAnimator->GetKey(key) : 0;
}

void FCMeshBody::PlayAnimationKey(const std::string& key, int value) {
    if (mBodyAnimator) mBodyAnimator->SetKey(key, value);
}

void FCMeshBody::PlayAnimation(const std::string& name, bool, int) {
    if (mBodyAnimator) mBodyAnimator->PlayCrossFade(name, kCrossFadeSeconds);
}

void FCMeshBody::SetSpeed(float speed) {
    if (mBodyAnimator) mBodyAnimator->SetSpeed(speed);
}

void FCMeshBody::AddEventName(const std::string& animation, float position, const std::string& key) {
    if (mBodyAnimator) mBodyAnimator->AddEventName(animation, position, key);
}

void FCMeshBody::RegEvent(const FAnimatorData::Listener& callBack) {
    if (mBodyAnimator) mBodyAnimator->RegEvent(callBack);
}

void FCMeshBody::ChangeAttachment(const AttachmentPair& pair) {
    const auto source = ZefraManager::LoadBlueprint<Template>(pair.sourceName);
    // The part stored under this name stays when the template can't be loaded, since mParts is
    // written only at the end.
    if (!source) {
        Log::Error("没有控件" + pair.sourceName);
        return;
    }
    BodyPart part;
    for (const auto& renderer :
         source->Root().GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
        AddToPart(part, *renderer, pair);
    }
    mParts[pair.partName] = std::move(part);
}

void FCMeshBody::AddToPart(BodyPart& part, const SkinnedMeshRenderer& source,
                           const AttachmentPair& pair) const {
    if (!source.SharedMesh || source.SharedMesh->Shape().SubMeshes().empty()) return;

    for (std::size_t i = 0; i < source.SharedMesh->JointCount(); ++i) {
        // The slot is added before the checks, so a joint that can't be matched still takes up its
        // index: if the second of three joints has no bone, the list reads bone, null, bone.
        Ref<SceneObject>& bone = part.bones.emplace_back();
        if (i >= source.Bones.size() || !source.Bones[i]) continue;
        const std::string& name = source.Bones[i]->Name();
        bone = GetBone(name);
        if (!bone)
            Log::Error(fmt::format("{}部位,切换装备:{}没有找到{}骨骼", pair.partName, pair.sourceName, name));
    }

    const auto& materials = source.Materials();
    for (std::size_t i = 0; i < source.SharedMesh->Shape().SubMeshes().size(); ++i) {
        part.combines.push_back({source.SharedMesh, i});
        // Submeshes beyond the last material reuse it: three submeshes with two materials get
        // materials 0, 1 and 1.
        part.mats.push_back(materials.empty() ? nullptr : materials[std::min(i, materials.size() - 1)]);
    }
}

}  // namespace Kesmer
