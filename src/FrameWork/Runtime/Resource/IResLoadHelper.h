#pragma once

#include <memory>
#include <string>

#include "platform/core/routines/Task.h"
#include "platform/core/types/Asset.h"

namespace Game {

// Where `ResLoader` gets its resources from. A missing resource is null.
class IResLoadHelper {
public:
    virtual ~IResLoadHelper() = default;

    virtual std::shared_ptr<platform::Asset> LoadAsset(const std::string& path) = 0;
    virtual platform::Task<std::shared_ptr<platform::Asset>> Load(std::string path) = 0;
    // Asks for the scene, and gives the name of the one that is active right after the request.
    virtual platform::Task<std::string> LoadScene(std::string path) = 0;
};

}  // namespace Game
