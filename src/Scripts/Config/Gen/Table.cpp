/*
 * Does the work of `Table` that needs no row type: it counts and walks the rows, numbers a failing
 * one and throws the id errors.
 */
#include "Scripts/Config/Gen/Table.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Scripts/Config/Gen/SerializationError.h"
#include "platform/core/types/TypeOf.h"

namespace cfg::detail {

using platform::Json;

// A scalar or null root gives 0 instead of an error, because `Table` reserves its space before
// `ForEachRow` rejects such a root.
std::size_t RowCount(const Json& root) {
    return root.is_structured() ? root.size() : 0;
}

void ForEachRow(const Json& root, const std::function<void(const Json&)>& read) {
    if (!root.is_structured()) throw SerializationError();
    int number = 0;
    try {
        for (const Json& node : root) {
            ++number;
            read(node);
        }
    } catch (SerializationError& error) {
        // The count went up before the read, so a fault in the first row gives 1. The
        // `std::invalid_argument` of a repeated id is not caught here and carries no row number.
        error.Row = number;
        throw;
    }
}

void ThrowDuplicateKey(const std::type_info& row, const std::string& key) {
    throw std::invalid_argument(fmt::format("Two {} rows have the id {}", platform::NameOf(row), key));
}

void ThrowNotFound(const std::type_info& row, const std::string& key) {
    throw std::out_of_range(fmt::format("No {} row has the id {}", platform::NameOf(row), key));
}

}  // namespace cfg::detail
