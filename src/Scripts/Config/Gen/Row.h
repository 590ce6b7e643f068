#pragma once

#include <string>

#include "platform/core/types/JsonReader.h"
#include "platform/core/types/TypeOf.h"

namespace cfg {

class Tables;

// The one strict reader of table data. Every described field must be there under its exact key and with
// its JSON kind, or it throws `SerializationError`; other members are passed over.
void ReadFields(const platform::Json& node, const platform::TypeInfo& type, void* record);

template <class T>
void ReadFields(const platform::Json& node, T& record) {
    ReadFields(node, platform::TypeOf<T>(), &record);
}

// "{ id:1,soldierName:步兵,}"
std::string FieldsText(const platform::TypeInfo& type, const void* record);

// What every row of every table can do.
class RowBase {
public:
    virtual ~RowBase() = default;

    virtual std::string ToString() const = 0;
    virtual int GetTypeId() const = 0;

    // The place for a row to look up the rows it refers to; none does so far.
    void ResolveRef(const Tables&) {}
};

// The base of the row type `R`, whose description lists its JSON keys in the order they are read.
template <class R, int TypeId>
class Row : public RowBase {
public:
    static constexpr int __ID__ = TypeId;

    std::string ToString() const override {
        return FieldsText(platform::TypeOf<R>(), static_cast<const R*>(this));
    }
    int GetTypeId() const override { return __ID__; }
};

}  // namespace cfg
