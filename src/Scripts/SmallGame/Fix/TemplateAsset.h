#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Runtime.h"
#include "platform/core/TypeOf.h"
#include "platform/scene/Resources.h"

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
class TemplateAsset : public BaseAsset {
public:
    using Map = tsl::ordered_map<std::string, std::shared_ptr<F>>;

    std::vector<std::shared_ptr<F>> ProList;

    static void Describe(platform::TypeBuilder<TemplateAsset>& type) {
        type.Field("ProList", &TemplateAsset::ProList);
    }

    // Loaded on first use. Null, with an error in the log, for as long as there is no such resource.
    static std::shared_ptr<T> instance() {
        std::shared_ptr<T>& asset = platform::Runtime::Slot<Loaded>().Asset;
        if (!asset) asset = platform::Resources::Load<T>(TypeName());
        if (!asset) platform::Log::Error("没有找到AssetData:" + TypeName());
        return asset;
    }

    // Of two rows with one id, the later is found.
    void init() override {
        for (const std::shared_ptr<F>& row : ProList) {
            if (row) MapList[row->Only_id] = row;
        }
        InitData();
    }

    void ResetTable() override { platform::Runtime::Slot<Loaded>().Asset.reset(); }

    // An unknown id is logged, and the first row stands in for it; null when there are no rows.
    const F* GetProperty(const std::string& only_id) const {
        const auto found = MapList.find(only_id);
        return found == MapList.end() ? ShowNoLog(only_id) : found->second.get();
    }
    const F* GetProperty(int only_id) const { return GetProperty(platform::NumberText::Write(only_id)); }

    const Map& GetMap() const { return MapList; }

protected:
    virtual const F* ShowNoLog(const std::string& only_id) const {
        platform::Log::Error(TypeName() + "数据表中没有找到: id[" + only_id + "]");
        return ProList.empty() ? nullptr : ProList.front().get();
    }

    // For a table to finish its own set-up, once the rows are indexed.
    virtual void InitData() {}

    Map MapList;

private:
    struct Loaded {
        std::shared_ptr<T> Asset;
    };

    static std::string TypeName() { return platform::FullNameOf(typeid(T)); }
};
