#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/serialize/FFieldInfo.h"
#include "engine/serialize/SerializeTool.h"
#include "platform/core/types/TypeInfo.h"

namespace Kesmer {

// The walker: it goes through an object by its type description and hands every value to a back end, or
// takes every value from one. A record's members come in declaration order, those of its base after its
// own; below the root only declared types count. Several threads may walk through one converter.
//
// A failure is a `SerializeError`, and leaves an object that was being read into as far as it got.
class BaseConverter {
public:
    virtual ~BaseConverter() = default;

    void Serialize(const platform::TypeInfo& type, const void* ob, SerializeTool& tool);

    // With `obj` null the result is a new object. Otherwise a record is read into `obj`, whose stored
    // members are all replaced, and a value of any other kind is read and dropped.
    std::shared_ptr<void> Deserialize(SerializeTool& tool, const platform::TypeInfo& type, void* obj);

    // A list whose element type is known only at run time.
    std::vector<std::shared_ptr<void>> DeserializeList(SerializeTool& tool,
                                                       const platform::TypeInfo& element);

protected:
    // What one whole walk may build, and has built.
    struct Walk {
        std::size_t Budget = SIZE_MAX;
        std::size_t Spent = 0;

        // Throws once `count` more values of `each` bytes would take the walk past its budget.
        void Charge(std::size_t count, std::size_t each);
    };

    // Where the walk stands.
    struct Place {
        std::string_view Name;
        const FFieldInfo& Node;
        Walk& Whole;
        int Depth = 0;

        // Throws past the deepest nesting.
        Place Enter(std::string_view name, const FFieldInfo& node) const;
        // Charges the walk with the elements of a list or array at this place, or with the entries of a
        // dictionary, before they are made.
        void ChargeElements(int count) const;
        void ChargeEntries(int count) const;
        // Charges the walk with the members of a record at this place, and with the record itself if it
        // is made behind a pointer.
        void ChargeRecord(bool isMade) const;
    };

    virtual void _SerializeArray(const Place& place, const void* list, SerializeTool& tool, bool isArray);
    virtual void _SerializeDic(const Place& place, const void* dic, SerializeTool& tool);
    virtual void _Serialize(const Place& place, const void* obj, SerializeTool& tool);
    virtual std::shared_ptr<void> _DeserializeArray(const Place& place, SerializeTool& tool, bool isArray);
    virtual std::shared_ptr<void> _DeserializeDic(const Place& place, SerializeTool& tool);
    // A new value of the place's type; null for a record that was read into `obj`, or not read at all.
    virtual std::shared_ptr<void> _Deserialize(const Place& place, SerializeTool& tool, void* obj);

    virtual void _AnalyzeType(const platform::TypeInfo& type, FFieldInfo& node);
    virtual void _AnalyzeClassType(const platform::TypeInfo& type, FFieldInfo& node);
    virtual void _AnalyzeFilelds(const platform::TypeInfo& type, FFieldInfo& description);
    // Whether a field is stored. Transient fields are not, nor are handles to assets and scene objects.
    virtual bool CheckType(const platform::FieldInfo& field);

private:
    void SerializeRecord(const Place& place, const void* value, SerializeTool& tool);
    std::shared_ptr<void> DeserializeRecord(const Place& place, SerializeTool& tool, void* obj);
    void DeserializeMembers(const Place& place, SerializeTool& tool, void* record);
    std::shared_ptr<void> DeserializeItem(const Place& place, const FFieldInfo& node, int index,
                                          SerializeTool& tool);
    const FFieldInfo& AnalyzePart(const platform::TypeInfo& type, FFieldInfo& owner);
    // Throws if two keys of the dictionary at the place would be stored alike by the tool's format.
    void CheckKeysStayApart(const Place& place, const void* dic, const SerializeTool& tool);

    // Building a class description analyses its members, which takes the lock again.
    std::recursive_mutex m_lock;
    std::unordered_map<const platform::TypeInfo*, FFieldInfo> mLoadField;
};

}  // namespace Kesmer
