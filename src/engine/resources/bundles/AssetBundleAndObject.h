#pragma once

#include <memory>
#include <utility>

#include "engine/resources/bundles/BundleConfig.h"
#include "platform/core/types/Asset.h"

namespace Kesmer {

// One asset of a loaded folder, and the bundle it comes from.
class AssetBundleAndObject {
public:
    AssetBundleAndObject(BundleConfig::BundleFileData data, std::shared_ptr<platform::AssetBundle> bundle)
        : budlefileData(std::move(data)), assetBundle(std::move(bundle)) {}

    // Null when the bundle could not be loaded or the asset is not a `T`.
    template <class T>
    std::shared_ptr<T> GetObject() {
        return std::dynamic_pointer_cast<T>(Load());
    }

    BundleConfig::BundleFileData budlefileData;
    std::shared_ptr<platform::AssetBundle> assetBundle;

private:
    std::shared_ptr<platform::Asset> Load();

    std::shared_ptr<platform::Asset> mObj;
};

}  // namespace Kesmer
