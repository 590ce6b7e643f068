#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/types/TypeOf.h"

namespace platform {

// A JSON text that does not parse, or holds a value that does not fit its field. The message begins with
// the field, as in "Skills[2].Id: expected an integer".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A described record as compact JSON: fields in declaration order, records as objects, lists as arrays.
std::string ToJson(const TypeInfo& type, const void* record);

// Reads over a record: a field that the text lacks keeps its value, and an unknown member is passed over.
// Throws `JsonError`, possibly with some fields already read.
void FromJson(std::string_view text, const TypeInfo& type, void* record);

// As `FromJson`, but reading what fits and passing over what does not (`JsonReader::Salvage`). Returns what
// was passed over. Throws `JsonError` only for a text that does not parse or holds no object.
std::vector<std::string> FromJsonSalvaging(std::string_view text, const TypeInfo& type, void* record);

template <class T>
std::string ToJson(const T& record) {
    return ToJson(TypeOf<T>(), &record);
}

template <class T>
void FromJson(std::string_view text, T& record) {
    FromJson(text, TypeOf<T>(), &record);
}

template <class T>
std::vector<std::string> FromJsonSalvaging(std::string_view text, T& record) {
    return FromJsonSalvaging(text, TypeOf<T>(), &record);
}

}  // namespace platform
