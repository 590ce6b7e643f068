/*
 * Loads the asset on request and keeps it only if `mIsCache` is set; otherwise each call asks the
 * bundle again.
 */
#include "engine/resources/bundles/AssetBundleAndObject.h"

#include "platform/bundles/AssetBundle.h"

namespace Kesmer {

std::shared_ptr<platform::Asset> AssetBundleAndObject::Load() {
    if (mObj || !assetBundle) return mObj;
    std::shared_ptr<platform::Asset> asset = assetBundle->LoadAsset(budlefileData.resFileName);
    if (budlefileData.mIsCache) mObj = asset;
    return asset;
}

}  // namespace Kesmer
