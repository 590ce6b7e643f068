#pragma once

#include <string>

#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"

namespace Kesmer {

// A configuration asset, which `ZefraManager::GetBaseAsset` loads by key and initialises once.
class BaseAsset : public platform::Asset {
public:
    virtual void init() {}
    virtual void ResetTable() {}
};

// A row of a configuration table.
struct BaseAssetProperty {
    static void Describe(platform::TypeBuilder<BaseAssetProperty>& type) {
        type.Field("Only_id", &BaseAssetProperty::Only_id);
    }

    std::string Only_id;
};

}  // namespace Kesmer
