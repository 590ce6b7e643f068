#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/runtime/core/BaseAsset.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/scene/resources/RowTable.h"

namespace Kesmer {

// The configuration table `T` with rows of type `F`, stored as "f_AssetData/<full name of T>.asset". `T`
// must be in the `TypeRegistry`.
template <class T, class F>
class TemplateAsset : public platform::RowTable<T, F, BaseAsset> {
public:
    // Loaded and indexed on first use. Null, with errors in the log, for as long as there is no such asset.
    static std::shared_ptr<T> instance() { return TemplateAsset::LoadOnce(ZefraManager::LoadAssetData<T>); }

    // A deep copy of the row that `GetProperty` gives.
    std::optional<F> CopyProperty(const std::string& only_id) const {
        const F* row = this->GetProperty(only_id);
        if (!row) return std::nullopt;
        return ZefraManager::CopyData(*row);
    }
    std::optional<F> CopyProperty(int only_id) const {
        return CopyProperty(platform::NumberText::Write(only_id));
    }
};

}  // namespace Kesmer
