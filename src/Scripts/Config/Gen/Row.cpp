/*
 * Fills records from JSON and writes them out as text, guided by the field lists in their type
 * descriptions. `ReadFields` goes through the fields and `ReadValue` converts one value, calling
 * `ReadFields` again for a nested record; `FieldsText` and `ValueText` do the same for output. A
 * missing member, a wrong kind of value or a number out of range throws `SerializationError`,
 * whose `Key` grows into a path as the error passes outward.
 */
#include "Scripts/Config/Gen/Row.h"

#include <cmath>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Scripts/Config/Gen/SerializationError.h"
#include "platform/core/text/NumberText.h"

namespace cfg {
namespace {

using namespace platform;

void Require(bool holds) {
    if (!holds) throw SerializationError();
}

// Checks the range while the value is still a double, because converting one that does not fit is
// undefined behaviour. NaN fails the comparisons and is refused as well.
template <class Number>
Number Narrow(double value) {
    Require(value >= std::numeric_limits<Number>::lowest() && value <= std::numeric_limits<Number>::max());
    return static_cast<Number>(value);
}

double ReadNumber(const Json& node) {
    Require(node.is_number());
    return node.get<double>();
}

int ReadInt(const Json& node) {
    // Fractions are cut off towards zero, 2.9 to 2 and -2.9 to -2. This comes before the range
    // check, so 2147483647.5 still fits an int.
    return Narrow<int>(std::trunc(ReadNumber(node)));
}

void ReadValue(const Json& node, const TypeInfo& type, void* value) {
    switch (type.Kind) {
        case TypeKind::Int:
            *static_cast<int*>(value) = ReadInt(node);
            return;
        case TypeKind::Enum:
            return type.SetEnum(value, ReadInt(node));
        case TypeKind::Float:
            *static_cast<float*>(value) = Narrow<float>(ReadNumber(node));
            return;
        case TypeKind::String:
            Require(node.is_string());
            *static_cast<std::string*>(value) = node.get<std::string>();
            return;
        case TypeKind::List:
            Require(node.is_array());
            for (const Json& child : node) {
                // Each element is read completely before it is added, so a malformed one never
                // enters the list.
                const std::shared_ptr<void> element = type.Element().Create();
                ReadValue(child, type.Element(), element.get());
                type.Add(value, nullptr, element.get());
            }
            return;
        default:
            // Other kinds are taken as records, so the node must be an object.
            return ReadFields(node, type, value);
    }
}

// "soldier_atk_1" gives "soldierAtk1".
std::string LabelOf(std::string_view key) {
    std::string label;
    bool startsWord = false;
    for (const char c : key) {
        // Only a letter from a to z right after an underscore is raised, so "_id" gives "Id" while
        // the digit in "atk_1" stays as it is.
        if (c != '_') label += startsWord && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        startsWord = c == '_';
    }
    return label;
}

std::string EnumText(const TypeInfo& type, int value) {
    for (const auto& [name, number] : type.Enumerators) {
        if (number == value) return std::string(name);
    }
    // A number without an enumerator is written as digits.
    return NumberText::Write(value);
}

std::string ValueText(const TypeInfo& type, const void* value) {
    switch (type.Kind) {
        case TypeKind::Int:
            return NumberText::Write(*static_cast<const int*>(value));
        case TypeKind::Enum:
            return EnumText(type, type.GetEnum(value));
        case TypeKind::Float:
            return NumberText::Write(*static_cast<const float*>(value));
        case TypeKind::String:
            return *static_cast<const std::string*>(value);
        case TypeKind::List: {
            std::vector<std::string> texts;
            type.ForEach(value, [&](const void*, void* element) {
                texts.push_back(ValueText(type.Element(), element));
            });
            return fmt::format("[{}]", fmt::join(texts, ","));
        }
        default:
            return FieldsText(type, value);
    }
}

}  // namespace

void ReadFields(const Json& node, const TypeInfo& type, void* record) {
    Require(node.is_object());
    for (const FieldInfo& field : type.Fields) {
        try {
            const auto member = node.find(field.Name);
            // A field without a member is an error, while members that match no field are ignored.
            Require(member != node.end());
            ReadValue(*member, field.Type(), field.Address(record));
        } catch (SerializationError& error) {
            // Runs once for each record around the error, innermost first: a bad `b` inside the
            // field `a` gives "b" and then "a.b". Positions in a list are not part of the path.
            error.Key = error.Key.empty() ? field.Name : field.Name + "." + error.Key;
            throw;
        }
    }
}

std::string FieldsText(const TypeInfo& type, const void* record) {
    std::string text = "{ ";
    for (const FieldInfo& field : type.Fields) {
        // The last field gets a comma too: `id` 1 and `max_hp` 20 give "{ id:1,maxHp:20,}".
        text += fmt::format("{}:{},", LabelOf(field.Name), ValueText(field.Type(), field.In(record)));
    }
    return text + "}";
}

}  // namespace cfg
