#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/text/NumberText.h"
#include "platform/core/types/JsonReader.h"

namespace cfg {

class Tables;

namespace detail {
// The children of the root, which a table may hold.
std::size_t RowCount(const platform::Json& root);
// Gives a `SerializationError` the number of the row it came from.
void ForEachRow(const platform::Json& root, const std::function<void(const platform::Json&)>& read);
[[noreturn]] void ThrowDuplicateKey(const std::type_info& row, const std::string& key);
[[noreturn]] void ThrowNotFound(const std::type_info& row, const std::string& key);
}  // namespace detail

// The rows of one resource, in its order and by their `Id`. They never move, so a reference to a row may
// be kept for as long as the table lives.
template <class R>
class Table {
public:
    using Key = decltype(R::Id);

    // Throws `SerializationError` for a malformed row and `std::invalid_argument` for a repeated id.
    // Each row enters the map as soon as it is read, so a repeated id ends the load before any later row.
    explicit Table(const platform::Json& root) {
        // Reserved, so that the map can point into the list while it fills.
        _dataList.reserve(detail::RowCount(root));
        detail::ForEachRow(root, [this](const platform::Json& node) {
            const R& row = _dataList.emplace_back(node);
            const bool isNew = _dataMap.emplace(row.Id, &row).second;
            if (!isNew) detail::ThrowDuplicateKey(typeid(R), platform::NumberText::Write(row.Id));
        });
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const std::unordered_map<Key, const R*>& DataMap() const { return _dataMap; }
    const std::vector<R>& DataList() const { return _dataList; }

    // Throws `std::out_of_range` when there is no such row.
    const R& Get(Key key) const {
        const R* row = GetOrDefault(key);
        if (!row) detail::ThrowNotFound(typeid(R), platform::NumberText::Write(key));
        return *row;
    }
    const R& operator[](Key key) const { return Get(key); }

    const R* GetOrDefault(Key key) const {
        const auto found = _dataMap.find(key);
        return found == _dataMap.end() ? nullptr : found->second;
    }

    void ResolveRef(const Tables& tables) {
        for (R& row : _dataList) row.ResolveRef(tables);
    }

protected:
    std::span<R> Rows() { return _dataList; }

private:
    std::unordered_map<Key, const R*> _dataMap;
    std::vector<R> _dataList;
};

}  // namespace cfg
