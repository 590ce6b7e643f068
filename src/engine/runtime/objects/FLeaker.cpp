/*
 * Creates numbered leak tags and finds those whose object is gone. Each tag owns a texture, so the
 * engine's list of live textures shows which tags still exist. Report compares that list with the
 * tags held by objects in the scene; the difference is what has leaked.
 */
#include "engine/runtime/objects/FLeaker.h"

#include <set>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/runtime/objects/UnitObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/text/NumberText.h"
#include "platform/render/assets/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Kesmer {

using namespace platform;

namespace {

struct TagCounter {
    int mIndex = 0;
};

std::set<std::string> TagsOfLivingObjects() {
    std::set<std::string> names;
    for (const Ref<SceneObject>& root : Scene::Roots()) {
        // Inactive objects count as living, or the tag of one that is merely switched off would be
        // reported.
        for (const Ref<UnitObject>& object : root->GetComponentsInChildren<UnitObject>(Inactive::Include)) {
            if (object->Leaker) names.insert(object->Leaker->texName);
        }
    }
    return names;
}

}  // namespace

std::shared_ptr<FLeaker> FLeaker::Create(const Component& cls) {
    return _Create(cls.Object().Name() + "-" + cls.Type().FullName);
}

std::shared_ptr<FLeaker> FLeaker::_Create(const std::string& clsName) {
    const int index = ++Runtime::Slot<TagCounter>().mIndex;
    auto tag = std::make_shared<FLeaker>();
    tag->name = clsName;
    tag->sceneName = Scene::ActiveName();
    // Object "Hero" of type "Unit" in scene "City" with number 3 gives
    // "Hero-Unit_LEAKER_City_LEAKER_3", which Report splits into "[Hero-Unit][City][3]".
    tag->texName = clsName + LEAKER_HEAD + tag->sceneName + LEAKER_HEAD + NumberText::Write(index);
    tag->mTex = Texture::Create(tag->texName, 2, 2);
    return tag;
}

std::string FLeaker::Report() {
    const std::set<std::string> living = TagsOfLivingObjects();
    std::string report;
    for (const std::shared_ptr<Texture>& texture : Texture::Live()) {
        const std::vector<std::string_view> pieces = Split(texture->Name(), LEAKER_HEAD);
        // Fewer than three pieces means an ordinary texture, not a tag.
        if (pieces.size() < 3 || living.contains(texture->Name())) continue;
        report += fmt::format("泄露脚本:[{}][{}][{}]\n", pieces[0], pieces[1], pieces[2]);
    }
    return report;
}

}  // namespace Kesmer
