/*
 * Makes leak tags, each with a 2 by 2 texture whose name joins the owner's name, the active scene
 * and a running number.
 */
#include "engine/runtime/core/FLeaker.h"

#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace Kesmer {

using namespace platform;

namespace {

struct TagCounter {
    int mIndex = 0;
};

}  // namespace

std::shared_ptr<FLeaker> FLeaker::Create(const Component& cls) {
    return _Create(cls.Object().Name() + "-" + cls.Type().FullName);
}

std::shared_ptr<FLeaker> FLeaker::_Create(const std::string& clsName) {
    // One counter serves all names and is raised before use, so the first tag gets 1 and the next
    // 2, whatever their classes.
    const int index = ++Runtime::Slot<TagCounter>().mIndex;
    auto tag = std::make_shared<FLeaker>();
    tag->name = clsName;
    tag->sceneName = Scene::ActiveName();
    tag->texName = clsName + LEAKER_HEAD + tag->sceneName + LEAKER_HEAD + NumberText::Write(index);
    tag->mTex = Texture::Create(tag->texName, 2, 2);
    return tag;
}

}  // namespace Kesmer
