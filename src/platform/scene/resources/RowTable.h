#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/NumberText.h"
#include "platform/core/types/TypeOf.h"

namespace platform {

// What every table asset `T` does with its rows of type `F`: it stores them in order, indexes them by their
// `Only_id` and remembers its one loaded instance. `Base` is an asset with virtual `init` and `ResetTable`.
template <class T, class F, class Base>
class RowTable : public Base {
public:
    using Map = tsl::ordered_map<std::string, std::shared_ptr<F>>;

    std::vector<std::shared_ptr<F>> ProList;

    static void Describe(TypeBuilder<RowTable>& type) { type.Field("ProList", &RowTable::ProList); }

    // Of two rows with one id, the later is found.
    void init() override {
        for (const std::shared_ptr<F>& row : ProList) {
            if (row) MapList[row->Only_id] = row;
        }
        InitData();
    }

    void ResetTable() override { Runtime::Slot<Loaded>().Instance.reset(); }

    // An unknown id is logged, and the first row stands in for it; null when there are no rows.
    const F* GetProperty(const std::string& only_id) const {
        const auto found = MapList.find(only_id);
        return found == MapList.end() ? ShowNoLog(only_id) : found->second.get();
    }
    const F* GetProperty(int only_id) const { return GetProperty(NumberText::Write(only_id)); }

    const Map& GetMap() const { return MapList; }

protected:
    // The remembered table, or else the one that `load` finds under `T`'s full name.
    template <class Loader>
    static std::shared_ptr<T> LoadOnce(Loader load) {
        std::shared_ptr<T>& table = Runtime::Slot<Loaded>().Instance;
        if (!table) table = load(TypeName());
        if (!table) Log::Error("没有找到AssetData:" + TypeName());
        return table;
    }

    virtual const F* ShowNoLog(const std::string& only_id) const {
        Log::Error(TypeName() + "数据表中没有找到: id[" + only_id + "]");
        return ProList.empty() ? nullptr : ProList.front().get();
    }

    // For a table to finish its own set-up, once the rows are indexed.
    virtual void InitData() {}

    Map MapList;

private:
    struct Loaded {
        std::shared_ptr<T> Instance;
    };

    static std::string TypeName() { return FullNameOf(typeid(T)); }
};

}  // namespace platform
