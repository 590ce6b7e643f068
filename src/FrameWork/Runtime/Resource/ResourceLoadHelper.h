#pragma once

#include "FrameWork/Runtime/Resource/IResLoadHelper.h"

namespace Game {

// Loads from the shipped resources, never waiting. A resource path is cut at its first ".", wherever that
// stands, so callers may write an extension.
class ResourceLoadHelper : public IResLoadHelper {
public:
    std::shared_ptr<platform::Asset> LoadAsset(const std::string& path) override;
    platform::Task<std::shared_ptr<platform::Asset>> Load(std::string path) override;
    platform::Task<std::string> LoadScene(std::string path) override;
};

}  // namespace Game
