#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"

namespace platform {

// Which bundles of a package use assets of which others:
//
//     { "Type": "AssetBundleManifest", "Dependencies": { "ui/main": ["ui/frames"] } }
class AssetBundleManifest : public Asset {
public:
    static void Describe(TypeBuilder<AssetBundleManifest>& type);

    // The direct and indirect ones, each once and after those that it needs itself.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

    // The direct ones, by bundle name.
    std::map<std::string, std::vector<std::string>> Dependencies;
};

}  // namespace platform
