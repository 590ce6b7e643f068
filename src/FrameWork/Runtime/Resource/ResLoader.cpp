/*
 * Loads scenes and makes objects from templates through a helper kept in a runtime slot. Create
 * clones the root of the template under the given parent; a missing template ends in an exception
 * before anything is cloned.
 */
#include "FrameWork/Runtime/Resource/ResLoader.h"

#include "FrameWork/Runtime/Resource/ResourceLoadHelper.h"
#include "platform/core/Runtime.h"
#include "platform/scene/resources/ResourceLibrary.h"
#include "platform/scene/resources/Template.h"

namespace Game {

using namespace platform;

namespace {

struct LoaderState {
    // The helper is made together with the state, so Helper() can dereference it without a check.
    std::unique_ptr<IResLoadHelper> _ResLoadHelper = std::make_unique<ResourceLoadHelper>();
};

}  // namespace

Task<std::string> ResLoader::LoadScene(std::string path) {
    return Helper().LoadScene(std::move(path));
}

Ref<SceneObject> ResLoader::Create(const std::string& path, Ref<SceneObject> parent) {
    return RootOf(path).Clone(std::move(parent));
}

IResLoadHelper& ResLoader::Helper() {
    return *Runtime::Slot<LoaderState>()._ResLoadHelper;
}

const SceneObject& ResLoader::RootOf(const std::string& path) {
    const std::shared_ptr<Template> model = LoadAsset<Template>(path);
    // The loader reports a missing resource as null; here that becomes a ResourceError that names
    // the path.
    if (!model) ThrowMissing(path);
    return model->Root();
}

void ResLoader::ThrowMissing(const std::string& path) {
    throw ResourceError(path + ": there is no such template");
}

}  // namespace Game
