#include "FrameWork/Runtime/Resource/ResourceLoadHelper.h"

#include <filesystem>

#include "platform/scene/Scene.h"
#include "platform/scene/resources/Resources.h"

namespace Game {

using namespace platform;

std::shared_ptr<Asset> ResourceLoadHelper::LoadAsset(const std::string& path) {
    return Resources::Load<Asset>(std::string_view(path).substr(0, path.find('.')));
}

Task<std::shared_ptr<Asset>> ResourceLoadHelper::Load(std::string path) {
    co_return LoadAsset(path);
}

Task<std::string> ResourceLoadHelper::LoadScene(std::string path) {
    Scene::Load(std::filesystem::path(path).replace_extension().generic_string());
    co_return Scene::ActiveName();
}

}  // namespace Game
