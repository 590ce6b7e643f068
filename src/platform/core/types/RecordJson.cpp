#include "platform/core/types/RecordJson.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/types/JsonReader.h"

namespace platform {
namespace {

Json Write(const TypeInfo& type, const void* value);

Json WriteCollection(const TypeInfo& type, const void* collection) {
    Json json = type.Key ? Json::object() : Json::array();
    type.ForEach(collection, [&](const void* key, const void* element) {
        if (!key) return json.push_back(Write(type.Element(), element));
        const Json name = Write(type.Key(), key);
        json[name.is_string() ? name.get<std::string>() : name.dump()] = Write(type.Element(), element);
    });
    return json;
}

Json WriteRecord(const TypeInfo& type, const void* record) {
    Json json = Json::object();
    for (const FieldInfo& field : type.Fields) {
        if (!field.IsTransient) json[field.Name] = Write(field.Type(), field.In(record));
    }
    return json;
}

Json Write(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
        case TypeKind::Bool:
            return *static_cast<const bool*>(value);
        case TypeKind::Byte:
            return *static_cast<const std::uint8_t*>(value);
        case TypeKind::Int:
            return *static_cast<const std::int32_t*>(value);
        case TypeKind::Long:
            return *static_cast<const std::int64_t*>(value);
        case TypeKind::Float:
            return *static_cast<const float*>(value);
        case TypeKind::Enum:
            return type.GetEnum(value);
        case TypeKind::String:
            return *static_cast<const std::string*>(value);
        case TypeKind::List:
        case TypeKind::Array:
        case TypeKind::Dictionary:
            return WriteCollection(type, value);
        case TypeKind::Record:
            return WriteRecord(type, value);
        case TypeKind::Pointer:
            return type.Pointee(value) ? Write(type.Element(), type.Pointee(value)) : Json();
        case TypeKind::Asset:
        case TypeKind::Reference:
            break;
    }
    throw JsonError(type.Name + " cannot be stored as JSON");
}

}  // namespace

std::string ToJson(const TypeInfo& type, const void* record) {
    return Write(type, record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void FromJson(std::string_view text, const TypeInfo& type, void* record) {
    JsonReader(JsonReader::Source::Stored).Read(JsonReader::Parse(text), type, record);
}

std::vector<std::string> FromJsonSalvaging(std::string_view text, const TypeInfo& type, void* record) {
    return JsonReader(JsonReader::Source::Stored).Salvage(JsonReader::Parse(text), type, record);
}

}  // namespace platform
