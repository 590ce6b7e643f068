#pragma once

#include <memory>
#include <string>

#include "platform/core/text/NumberText.h"
#include "platform/core/types/Asset.h"
#include "platform/core/types/TypeOf.h"
#include "platform/scene/resources/Resources.h"
#include "platform/scene/resources/RowTable.h"

// A table that is an asset and stores its rows itself.
class BaseAsset : public platform::Asset {
public:
    virtual void init() {}
    virtual void ResetTable() {}
};

// A row of such a table.
struct BaseAssetProperty {
    std::string Only_id;

    static void Describe(platform::TypeBuilder<BaseAssetProperty>& type) {
        type.Field("Only_id", &BaseAssetProperty::Only_id);
    }

    // 0 for an id that is no integer.
    int ID32() const { return platform::NumberText::ParseInt(Only_id).value_or(0); }
};

// The asset-form table `T` with rows of type `F`: the resource of `T`'s full name, searched by text id.
// `T` must be in the `TypeRegistry` to be loaded, and finds nothing before its `init` has run.
template <class T, class F>
class TemplateAsset : public platform::RowTable<T, F, BaseAsset> {
public:
    // Loaded on first use. Null, with an error in the log, for as long as there is no such resource.
    static std::shared_ptr<T> instance() { return TemplateAsset::LoadOnce(platform::Resources::Load<T>); }
};
