#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/types/TypeInfo.h"

namespace platform {

using Json = nlohmann::ordered_json;

// Reads JSON values into described types, keeping track of where it is so that every `JsonError` names
// its field. A colour may be "#rrggbb" or "#rrggbbaa"; an enumeration is a name or a number.
class JsonReader {
public:
    // A stored record may hold members that are no longer known. A hand-written file may not, but it may
    // give a record as an array of its fields in order.
    enum class Source { Stored, HandWritten };

    explicit JsonReader(Source source) : m_source(source) {}
    virtual ~JsonReader() = default;

    // Comments are allowed; nesting is limited, so that no walk over the result exhausts the stack.
    static Json Parse(std::string_view text);

    void Read(const Json& json, const TypeInfo& type, void* value);
    // Reads what fits and passes over what does not, down to single fields: a field of a record that
    // cannot be read keeps its value, and an element of a list or a dictionary that cannot be read at all
    // is left out. Returns what was passed over, one message for each, as `JsonError` gives it. Throws only
    // when the value as a whole is of the wrong kind.
    std::vector<std::string> Salvage(const Json& json, const TypeInfo& type, void* value);

protected:
    // Appends a step to the current place for as long as it lives.
    class Step {
    public:
        Step(JsonReader& reader, std::string_view name);
        ~Step() { m_place.resize(m_length); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        std::string& m_place;
        std::size_t m_length;
    };

    void ReadField(std::string_view name, const Json& json, const TypeInfo& type, void* record);
    const std::string& Place() const { return m_place; }
    void Expect(bool holds, std::string_view expected) const;
    [[noreturn]] void Fail(std::string_view problem) const;

    // Only resource files can hold these two kinds.
    virtual void ReadAsset(const Json& json, const TypeInfo& type, void* pointer);
    virtual void ReadReference(const Json& json, const TypeInfo& type, void* handle);

private:
    template <class Integer>
    Integer ReadInteger(const Json& json) const;
    void ReadEnum(const Json& json, const TypeInfo& type, void* value) const;
    void ReadList(const Json& json, const TypeInfo& type, void* list);
    void ReadDictionary(const Json& json, const TypeInfo& type, void* dictionary);
    void ReadRecord(const Json& json, const TypeInfo& type, void* record);
    void ReadPointer(const Json& json, const TypeInfo& type, void* pointer);
    // Reads one field or element, which while salvaging may fail on its own.
    template <class Reading>
    void ReadPart(const Reading& reading);

    Source m_source;
    std::string m_place;
    // What was passed over, while salvaging.
    std::optional<std::vector<std::string>> m_passedOver;
};

}  // namespace platform
