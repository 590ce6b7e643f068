#include "platform/core/types/JsonReader.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/types/RecordJson.h"

namespace platform {
namespace {

constexpr int kDeepestNesting = 200;

}  // namespace

JsonReader::Step::Step(JsonReader& reader, std::string_view name)
    : m_place(reader.m_place), m_length(m_place.size()) {
    if (!m_place.empty() && !name.starts_with('[')) m_place += '.';
    m_place += name;
}

Json JsonReader::Parse(std::string_view text) {
    const auto limitNesting = [](int depth, Json::parse_event_t, Json&) {
        if (depth > kDeepestNesting) throw JsonError("nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitNesting, true, true);
    } catch (const Json::exception& error) {
        throw JsonError(error.what());
    }
}

void JsonReader::Read(const Json& json, const TypeInfo& type, void* value) {
    switch (type.Kind) {
        case TypeKind::Bool:
            Expect(json.is_boolean(), "true or false");
            *static_cast<bool*>(value) = json.get<bool>();
            return;
        case TypeKind::Byte:
            *static_cast<std::uint8_t*>(value) = ReadInteger<std::uint8_t>(json);
            return;
        case TypeKind::Int:
            *static_cast<std::int32_t*>(value) = ReadInteger<std::int32_t>(json);
            return;
        case TypeKind::Long:
            *static_cast<std::int64_t*>(value) = ReadInteger<std::int64_t>(json);
            return;
        case TypeKind::Float:
            Expect(json.is_number() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max(),
                   "a number");
            *static_cast<float*>(value) = json.get<float>();
            return;
        case TypeKind::String:
            Expect(json.is_string(), "a text");
            *static_cast<std::string*>(value) = json.get<std::string>();
            return;
        case TypeKind::Enum:
            return ReadEnum(json, type, value);
        case TypeKind::List:
        case TypeKind::Array:
            return ReadList(json, type, value);
        case TypeKind::Dictionary:
            return ReadDictionary(json, type, value);
        case TypeKind::Record:
            return ReadRecord(json, type, value);
        case TypeKind::Pointer:
            return ReadPointer(json, type, value);
        case TypeKind::Asset:
            return ReadAsset(json, type, value);
        case TypeKind::Reference:
            return ReadReference(json, type, value);
    }
}

std::vector<std::string> JsonReader::Salvage(const Json& json, const TypeInfo& type, void* value) {
    m_passedOver.emplace();
    Read(json, type, value);
    return *std::exchange(m_passedOver, std::nullopt);
}

template <class Reading>
void JsonReader::ReadPart(const Reading& reading) {
    if (!m_passedOver) return reading();
    try {
        reading();
    } catch (const JsonError& error) {
        m_passedOver->emplace_back(error.what());
    }
}

void JsonReader::ReadField(std::string_view name, const Json& json, const TypeInfo& type, void* record) {
    const Step step(*this, name);
    const FieldInfo* field = type.FindField(name);
    if (field && !field->IsTransient) {
        Read(json, field->Type(), field->Address(record));
    } else if (m_source == Source::HandWritten) {
        Fail(fmt::format("{} has no such field", type.Name));
    }
}

void JsonReader::Expect(bool holds, std::string_view expected) const {
    if (!holds) Fail(fmt::format("expected {}", expected));
}

void JsonReader::Fail(std::string_view problem) const {
    throw JsonError(m_place.empty() ? std::string(problem) : fmt::format("{}: {}", m_place, problem));
}

void JsonReader::ReadAsset(const Json&, const TypeInfo&, void*) {
    Fail("an asset cannot be stored here");
}

void JsonReader::ReadReference(const Json&, const TypeInfo&, void*) {
    Fail("a reference cannot be stored here");
}

template <class Integer>
Integer JsonReader::ReadInteger(const Json& json) const {
    Expect(json.is_number_integer(), "an integer");
    const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                                : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) Fail("the integer is out of range");
    return json.get<Integer>();
}

void JsonReader::ReadEnum(const Json& json, const TypeInfo& type, void* value) const {
    if (!json.is_string()) return type.SetEnum(value, ReadInteger<int>(json));
    std::vector<std::string_view> names;
    for (const auto& [name, number] : type.Enumerators) {
        if (name == json.get_ref<const std::string&>()) return type.SetEnum(value, number);
        names.push_back(name);
    }
    Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
}

void JsonReader::ReadList(const Json& json, const TypeInfo& type, void* list) {
    Expect(json.is_array(), "a list");
    type.Clear(list);
    for (std::size_t i = 0; i < json.size(); ++i) {
        ReadPart([&] {
            const Step step(*this, fmt::format("[{}]", i));
            const std::shared_ptr<void> element = type.Element().Create();
            Read(json[i], type.Element(), element.get());
            type.Add(list, nullptr, element.get());
        });
    }
}

void JsonReader::ReadDictionary(const Json& json, const TypeInfo& type, void* dictionary) {
    Expect(json.is_object(), "an object");
    type.Clear(dictionary);
    for (const auto& [name, member] : json.items()) {
        ReadPart([&] {
            const Step step(*this, name);
            const std::shared_ptr<void> key = type.Key().Create();
            const Json number =
                type.Key().Kind == TypeKind::String ? Json() : Json::parse(name, nullptr, false);
            Read(number.is_number() ? number : Json(name), type.Key(), key.get());
            const std::shared_ptr<void> value = type.Element().Create();
            Read(member, type.Element(), value.get());
            if (!type.Add(dictionary, key.get(), value.get())) Fail("the key is given twice");
        });
    }
}

void JsonReader::ReadRecord(const Json& json, const TypeInfo& type, void* record) {
    if (json.is_string() && type == TypeOf<Color>()) {
        const std::optional<Color> color = Color::Parse(json.get_ref<const std::string&>());
        if (!color) Fail("expected a colour, \"#rrggbb\" or \"#rrggbbaa\"");
        *static_cast<Color*>(record) = *color;
    } else if (json.is_array() && m_source == Source::HandWritten) {
        Expect(json.size() <= type.Fields.size(), fmt::format("at most {} values", type.Fields.size()));
        for (std::size_t i = 0; i < json.size(); ++i) {
            ReadPart([&] { ReadField(type.Fields[i].Name, json[i], type, record); });
        }
    } else {
        Expect(json.is_object(), "an object");
        for (const auto& [name, member] : json.items()) {
            ReadPart([&] { ReadField(name, member, type, record); });
        }
    }
}

void JsonReader::ReadPointer(const Json& json, const TypeInfo& type, void* pointer) {
    const std::shared_ptr<void> record = json.is_null() ? nullptr : type.Element().Create();
    if (record) Read(json, type.Element(), record.get());
    type.SetPointee(pointer, record);
}

}  // namespace platform
