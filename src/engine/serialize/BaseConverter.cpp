/*
 * Turns values into data and back by walking a tree of FFieldInfo nodes built from their TypeInfo.
 * _AnalyzeType builds the nodes, and the description of a class is kept in mLoadField for later
 * walks. _Serialize and _Deserialize send scalars to a FieldAciton and the rest to functions that
 * call back for their parts, so both sides must make matching calls on the SerializeTool in the
 * same order. The places of one walk share a Walk that adds up what reading builds: the reader
 * stops once that outgrows the size of the data, and the writer refuses what the reader would not
 * take.
 */
#include "engine/serialize/BaseConverter.h"

#include <algorithm>
#include <string>
#include <unordered_set>

#include "engine/serialize/FieldAciton.h"
#include "engine/serialize/SerializeError.h"

namespace Kesmer {
namespace {

using namespace platform;
using enum FFieldType;

// Nodes point at these objects, also from the descriptions kept in mLoadField, so they have to
// last as long as the program.
constexpr Int_FieldAction mIntAction;
constexpr Enum_FieldAction mEnumAction;
constexpr Bool_FieldAction mBoolAction;
constexpr Byte_FieldAction mByteAction;
constexpr Float_FieldAction mFloatAction;
constexpr Long_FieldAction mLongAction;
constexpr String_FieldAction mStringAction;

// A set FunAction is what marks a node as a scalar for the rest of the converter; records and
// collections leave it empty.
void SetScalar(FFieldInfo& node, FFieldType kind, const FieldAciton& action) {
    node.FType = kind;
    node.FunAction = &action;
}

// Follows Element through nested types, so a list of lists of assets counts as well. It looks at
// neither the fields of a record nor the keys of a dictionary.
bool HoldsHandles(const TypeInfo& type) {
    if (type.Kind == TypeKind::Asset || type.Kind == TypeKind::Reference) return true;
    return type.Element && HoldsHandles(type.Element());
}

// What a value of the place takes where a list, an array or the walk itself holds it.
std::size_t SizeOf(const FFieldInfo& node) {
    return node.ClassType->Size;
}

// What a walk that reads `size` bytes may build.
std::size_t Allowance(std::size_t size) {
    // Dividing first keeps the product and the sum from wrapping round; a size too large for them
    // gets SIZE_MAX. Were the allowance 1000 and the rate 10 a byte, 50 bytes of data could build
    // 1500.
    return size > (SIZE_MAX - kBuildAllowance) / kBuildPerByte ? SIZE_MAX
                                                               : kBuildAllowance + kBuildPerByte * size;
}

// The count of keys and values of a dictionary, of which the last key may come without its value.
std::size_t EntriesOf(int count) {
    // A count of 6 gives 3 entries and a count of 5 gives 2 + 1 = 3. Adding 1 before halving would
    // overflow for the largest int.
    return static_cast<std::size_t>(count / 2 + count % 2);
}

// The member of `record` that `child` stands for, if it is a record field that can be read in place.
void* RecordFieldOf(const FFieldInfo& child, void* record) {
    const TypeInfo& type = *child.ClassType;
    // A pointer member is F_Class too, but its own kind is Pointer, so it is turned away here and
    // set through SetValue, as properties are.
    if (child.FType != F_Class || type.Kind != TypeKind::Record || !type.Assign) return nullptr;
    return child.IsField && !child.IsCom && child.Info ? child.Info->Address(record) : nullptr;
}

std::shared_ptr<void> PopScalar(std::string_view name, const FFieldInfo& node, SerializeTool& tool) {
    std::shared_ptr<void> value = NewValue(*node.ClassType);
    node.FunAction->_Deserialize(name, node, tool, value.get());
    return value;
}

}  // namespace

BaseConverter::Place BaseConverter::Place::Enter(std::string_view name, const FFieldInfo& node) const {
    // Limits the recursion on both sides. Data can nest as deep as it likes, and pointers that
    // form a cycle have no end of their own, so without this the call stack would run out.
    if (Depth >= kDeepestNesting) throw SerializeError(Node.ClassType->Name + " is nested too deeply");
    return {name, node, Whole, Depth + 1};
}

void BaseConverter::Walk::Charge(std::size_t count, std::size_t each) {
    // Divides instead of multiplying, so that a huge count cannot wrap round and pass. With a
    // budget of 100, 40 spent and 7 for each, 60 / 7 allows 8 and refuses 9. `each` must not be
    // zero.
    if (count > (Budget - Spent) / each)
        throw SerializeError("The data would build more than its size allows");
    Spent += count * each;
}

void BaseConverter::Place::ChargeElements(int count) const {
    // A count of zero or less costs nothing, since no elements are read for it.
    if (count > 0) Whole.Charge(static_cast<std::size_t>(count), SizeOf(*Node.GenericType1));
}

void BaseConverter::Place::ChargeEntries(int count) const {
    if (count > 0)
        Whole.Charge(EntriesOf(count), SizeOf(*Node.GenericType1) + SizeOf(*Node.GenericType2) + kEntryCost);
}

// A record held by value is already paid for in the size of whatever holds it, so only one behind
// a pointer adds its own size and an allocation. The members cost a step each in either case,
// which puts a price on records that store next to nothing.
void BaseConverter::Place::ChargeRecord(bool isMade) const {
    const FFieldInfo& description = *Node.GenericType1;
    if (isMade && Node.ClassType->Kind == TypeKind::Pointer)
        Whole.Charge(1, SizeOf(description) + kAllocationCost);
    Whole.Charge(description.Childs.size(), kStepCost);
}

void BaseConverter::Serialize(const TypeInfo& type, const void* ob, SerializeTool& tool) {
    tool.StartSerialize();
    // Data already in the tool must not count towards this object's allowance.
    const std::size_t before = tool.WrittenSize();
    FFieldInfo root;
    _AnalyzeType(type, root);
    Walk walk;
    walk.Charge(1, SizeOf(root));
    _Serialize({{}, root, walk}, ob, tool);
    tool.EndSerialize();
    // The reader weighs what it builds against the data as it goes; the writer knows the data at the end.
    if (walk.Spent > Allowance(tool.WrittenSize() - before))
        throw SerializeError(type.Name + " would build more when read back than its data allows");
}

// Handles any node: PushField comes first for all kinds, then a scalar goes to its action, a
// record to SerializeRecord, and a collection is written between PushComplexBegin and
// PushComplexEnd. The tool that PushComplexBegin returns takes the contents. _Deserialize mirrors
// this order.
void BaseConverter::_Serialize(const Place& place, const void* obj, SerializeTool& tool) {
    const FFieldInfo& node = place.Node;
    // Held until the function returns, because the raw pointers passed on below do not keep the
    // value alive.
    const std::shared_ptr<const void> value = node.GetVlaue(obj);
    tool.PushField(place.Name, node, value.get());
    if (node.FunAction) return node.FunAction->_Serialize(place.Name, node, value.get(), tool);
    if (node.FType == F_Class) return SerializeRecord(place, value.get(), tool);

    SerializeTool& inner = tool.PushComplexBegin(place.Name, node);
    if (node.FType == F_Dic) {
        _SerializeDic(place, value.get(), inner);
    } else {
        _SerializeArray(place, value.get(), inner, node.FType == F_Array);
    }
    tool.PushComplexEnd(place.Name, node, inner);
}

void BaseConverter::SerializeRecord(const Place& place, const void* value, SerializeTool& tool) {
    const FFieldInfo& node = place.Node;
    const FFieldInfo& description = *node.GenericType1;
    // The node keeps the pointer's type while the description is that of the record behind it;
    // comparing kinds this way tells the two apart.
    const void* record = node.ClassType->Kind == TypeKind::Pointer ? node.ClassType->Pointee(value) : value;
    std::shared_ptr<void> standIn;
    if (!record) {
        // For a null pointer the tool decides: either nothing more is written, or a default record
        // is written in its place and reads back as a real one.
        if (!tool.PushAutoCreate(place.Name, node)) return;
        standIn = NewValue(*description.ClassType);
        record = standIn.get();
    }
    // The writer charges every record as made, while the reader charges less for one it fills in
    // place, so the writer's sum is not the lower of the two.
    place.ChargeRecord(true);
    SerializeTool& inner = tool.PushComplexBegin(place.Name, node);
    for (const FFieldInfo& child : description.Childs)
        _Serialize(place.Enter(child.Name, child), record, inner);
    tool.PushComplexEnd(place.Name, node, inner);
}

void BaseConverter::_SerializeArray(const Place& place, const void* list, SerializeTool& tool, bool isArray) {
    const TypeInfo& type = *place.Node.ClassType;
    const int count = static_cast<int>(type.Count(list));
    place.ChargeElements(count);
    tool.PushArrayHead(count);
    // A tool that returns true has dealt with the whole collection itself. The head and the charge
    // come before that, as they do in the reader.
    if (tool.PushArray(place.Name, place.Node, list, isArray)) return;

    const FFieldInfo& node = *place.Node.GenericType1;
    int index = 0;
    type.ForEach(list, [&](const void*, const void* element) {
        const std::string_view name = tool.ArrayIndexToName(index++);
        // Scalar elements skip PushField and the depth check. DeserializeItem skips PopField for
        // them in the same way, and the two must be changed together.
        if (node.FunAction) return node.FunAction->_Serialize(name, node, element, tool);
        _Serialize(place.Enter(name, node), element, tool);
    });
    tool.PushArrayEnd(place.Name, place.Node, list, isArray);
}

void BaseConverter::_SerializeDic(const Place& place, const void* dic, SerializeTool& tool) {
    const FFieldInfo& node = place.Node;
    const std::size_t count = node.ClassType->Count(dic);
    // Runs before the head is written, so a dictionary that is refused leaves none of its entries
    // behind.
    CheckKeysStayApart(place, dic, tool);
    place.ChargeEntries(static_cast<int>(2 * count));
    // Keys and values are counted and numbered as one row: three entries give a head of 6, with
    // keys at 0, 2 and 4 and values at 1, 3 and 5.
    tool.PushArrayHead(static_cast<int>(2 * count));
    int index = 0;
    node.ClassType->ForEach(dic, [&](const void* key, const void* value) {
        _Serialize(place.Enter(tool.ArrayIndexToName(index++), *node.GenericType1), key, tool);
        _Serialize(place.Enter(tool.ArrayIndexToName(index++), *node.GenericType2), value, tool);
    });
}

void BaseConverter::CheckKeysStayApart(const Place& place, const void* dic, const SerializeTool& tool) {
    const FFieldInfo& key = *place.Node.GenericType1;
    const TypeInfo& type = *place.Node.ClassType;
    // Whole numbers are stored whole, and so are texts where the format keeps them. Any other key may leave
    // out what tells it from another (a float its last digits in a text, a record a member that is not
    // stored, a text its spaces), and two keys that are stored alike read back as one key twice, which no
    // dictionary takes: so compare what they store.
    const bool isWhole = key.FType == F_String ? tool.KeepsTexts() : key.FType != F_Float;
    if ((key.FunAction && isWhole) || type.Count(dic) < 2) return;
    std::unordered_set<std::string> stored;
    // A tally of its own keeps these trial writings out of the real walk's sum, while the depth
    // carries on from the place, so nesting is still limited.
    Walk walk;
    type.ForEach(dic, [&](const void* value, const void*) {
        std::string form = tool.StoredForm([&](SerializeTool& apart) {
            _Serialize({{}, key, walk, place.Depth + 1}, value, apart);
        });
        if (stored.insert(std::move(form)).second) return;
        if (key.FType == F_String)
            throw SerializeError(type.Name +
                                 " has two keys that differ only in spaces, which a text reader " +
                                 "drops, and would read back as one");
        throw SerializeError(type.Name + " has two keys that are stored alike, and would read back as one");
    });
}

// Fills `obj` in place when it is a record, or a pointer to one, and then returns null. A null
// `obj`, a pointer to nothing, or a value of any other kind gives a new value instead, and the
// caller has to store it.
std::shared_ptr<void> BaseConverter::Deserialize(SerializeTool& tool, const TypeInfo& type, void* obj) {
    tool.StartDeserialize();
    FFieldInfo root;
    _AnalyzeType(type, root);
    Walk walk{.Budget = Allowance(tool.ReadableSize())};
    // Charged as if it were made, as the writer does, so that what it writes of the object reads back.
    walk.Charge(1, SizeOf(root));
    std::shared_ptr<void> result = _Deserialize({{}, root, walk}, tool, obj);
    tool.EndDeserialize();
    return result;
}

std::vector<std::shared_ptr<void>> BaseConverter::DeserializeList(SerializeTool& tool,
                                                                  const TypeInfo& element) {
    // The elements are kept in the boxes they are read into, so the list needs no type of its own.
    FFieldInfo root;
    // The node is a list in name only: its ClassType is the element's, so it must not reach
    // _DeserializeArray, which would use it to make and fill a list.
    root.FType = F_List;
    root.ClassType = &element;
    root.GenericType1 = &AnalyzePart(element, root);

    tool.StartDeserialize();
    SerializeTool& inner = tool.PopComplexBegin({}, root);
    std::vector<std::shared_ptr<void>> elements;
    Walk walk{.Budget = Allowance(tool.ReadableSize())};
    const Place place{{}, root, walk};
    const int count = inner.PopArrayHead();
    // Each element stands in a block of its own.
    if (count > 0) {
        walk.Charge(static_cast<std::size_t>(count),
                    SizeOf(*root.GenericType1) + kAllocationCost + sizeof(std::shared_ptr<void>));
        elements.reserve(static_cast<std::size_t>(count));
    }
    for (int i = 0; i < count; ++i) elements.push_back(DeserializeItem(place, *root.GenericType1, i, inner));
    tool.PopComplexEnd({}, root, inner);
    tool.EndDeserialize();
    return elements;
}

// Null means there is nothing to store: either an existing record was filled in place or the data
// holds none. Callers decide what that stands for.
std::shared_ptr<void> BaseConverter::_Deserialize(const Place& place, SerializeTool& tool, void* obj) {
    const FFieldInfo& node = place.Node;
    tool.PopField(place.Name, node);
    if (node.FunAction) return PopScalar(place.Name, node, tool);
    if (node.FType == F_Class) return DeserializeRecord(place, tool, obj);

    SerializeTool& inner = tool.PopComplexBegin(place.Name, node);
    std::shared_ptr<void> collection = node.FType == F_Dic
                                           ? _DeserializeDic(place, inner)
                                           : _DeserializeArray(place, inner, node.FType == F_Array);
    tool.PopComplexEnd(place.Name, node, inner);
    return collection;
}

std::shared_ptr<void> BaseConverter::DeserializeRecord(const Place& place, SerializeTool& tool, void* obj) {
    const TypeInfo& type = *place.Node.ClassType;
    const bool isPointer = type.Kind == TypeKind::Pointer;
    // For a pointer the record behind it is what gets filled, and a null one counts as no record
    // at all.
    if (void* existing = obj && isPointer ? type.Pointee(obj) : obj) {
        place.ChargeRecord(false);
        DeserializeMembers(place, tool, existing);
        return nullptr;
    }
    if (!tool.PopAutoCreate(place.Name, place.Node)) return nullptr;

    // Charged before anything is allocated, so that data beyond its allowance is refused first.
    place.ChargeRecord(true);
    std::shared_ptr<void> record = NewValue(*place.Node.GenericType1->ClassType);
    DeserializeMembers(place, tool, record.get());
    if (!isPointer) return record;
    std::shared_ptr<void> pointer = NewValue(type);
    type.SetPointee(pointer.get(), record);
    return pointer;
}

// Members are read in the order of the description, the same one the writer follows.
void BaseConverter::DeserializeMembers(const Place& place, SerializeTool& tool, void* record) {
    SerializeTool& inner = tool.PopComplexBegin(place.Name, place.Node);
    for (const FFieldInfo& child : place.Node.GenericType1->Childs) {
        const Place member = place.Enter(child.Name, child);
        // A record member is made anew where it stands. Were it made apart and copied in, each record
        // within records would hold one more copy of itself while those below it are read.
        if (void* field = RecordFieldOf(child, record)) {
            // Starts from a fresh default, so nothing from an earlier value of the member
            // survives, even when the outer record existed before.
            child.ClassType->Assign(field, NewValue(*child.ClassType).get());
            _Deserialize(member, inner, field);
            continue;
        }
        const std::shared_ptr<void> value = _Deserialize(member, inner, nullptr);
        // Without a value the member stays as it is, which is how a pointer the writer left out
        // keeps the default of a new record.
        if (value) child.SetValue(record, value.get());
    }
    tool.PopComplexEnd(place.Name, place.Node, inner);
}

std::shared_ptr<void> BaseConverter::DeserializeItem(const Place& place, const FFieldInfo& node, int index,
                                                     SerializeTool& tool) {
    const std::string_view name = tool.ArrayIndexToName(index);
    // Dictionary keys and values were written through _Serialize even when they are scalars, so
    // they must be read with PopField too. In lists and arrays the scalar goes straight to its
    // action.
    if (node.FunAction && place.Node.FType != F_Dic) return PopScalar(name, node, tool);
    std::shared_ptr<void> item = _Deserialize(place.Enter(name, node), tool, nullptr);
    // A collection needs something in each position, so an item that yields nothing, such as a
    // null pointer, becomes the default of its type.
    return item ? item : NewValue(*node.ClassType);
}

std::shared_ptr<void> BaseConverter::_DeserializeArray(const Place& place, SerializeTool& tool,
                                                       bool isArray) {
    const FFieldInfo& node = place.Node;
    const int count = tool.PopArrayHead();
    // A list may carry a negative count and comes out empty; an array may not.
    if (isArray && count < 0) throw SerializeError("An array has a negative length");
    // The count comes from the data and may claim far more than follows, so it is weighed before
    // anything is made or reserved.
    place.ChargeElements(count);
    std::shared_ptr<void> list = NewValue(*node.ClassType);
    if (tool.PopArray(place.Name, node, list.get(), isArray)) return list;
    // Paid for already, and a list that grows would hold up to three times as much while it moves.
    if (count > 0 && node.ClassType->Reserve) node.ClassType->Reserve(list.get(), count);

    for (int i = 0; i < count; ++i) {
        node.ClassType->Add(list.get(), nullptr, DeserializeItem(place, *node.GenericType1, i, tool).get());
    }
    tool.PopArrayEnd(place.Name, node, list.get(), isArray);
    return list;
}

std::shared_ptr<void> BaseConverter::_DeserializeDic(const Place& place, SerializeTool& tool) {
    const FFieldInfo& node = place.Node;
    const int count = tool.PopArrayHead();
    place.ChargeEntries(count);
    std::shared_ptr<void> dic = NewValue(*node.ClassType);
    if (count > 0 && node.ClassType->Reserve) node.ClassType->Reserve(dic.get(), EntriesOf(count));
    for (int i = 0; i < count; i += 2) {
        const std::shared_ptr<void> key = DeserializeItem(place, *node.GenericType1, i, tool);
        const std::shared_ptr<void> value = DeserializeItem(place, *node.GenericType2, i + 1, tool);
        // Add returns false for a key that is already there. Going on would silently lose one of
        // the two values.
        if (!node.ClassType->Add(dic.get(), key.get(), value.get()))
            throw SerializeError("A dictionary repeats a key");
    }
    return dic;
}

// Fills the node for one type: scalars get their action, collections get nodes for their parts,
// and anything else goes to the shared class descriptions. For a pointer the node keeps the
// pointer's type and the description is that of its target.
void BaseConverter::_AnalyzeType(const TypeInfo& type, FFieldInfo& node) {
    node.ClassType = &type;
    switch (type.Kind) {
        case TypeKind::Bool:
            return SetScalar(node, F_Bool, mBoolAction);
        case TypeKind::Byte:
            return SetScalar(node, F_Byte, mByteAction);
        case TypeKind::Int:
            return SetScalar(node, F_Int, mIntAction);
        case TypeKind::Enum:
            return SetScalar(node, F_Enum, mEnumAction);
        case TypeKind::Float:
            return SetScalar(node, F_Float, mFloatAction);
        case TypeKind::Long:
            return SetScalar(node, F_Long, mLongAction);
        case TypeKind::String:
            return SetScalar(node, F_String, mStringAction);
        case TypeKind::List:
        case TypeKind::Array:
            node.FType = type.Kind == TypeKind::List ? F_List : F_Array;
            node.GenericType1 = &AnalyzePart(type.Element(), node);
            return;
        case TypeKind::Dictionary:
            node.FType = F_Dic;
            node.GenericType1 = &AnalyzePart(type.Key(), node);
            node.GenericType2 = &AnalyzePart(type.Element(), node);
            return;
        case TypeKind::Pointer:
            return _AnalyzeClassType(type.Element(), node);
        case TypeKind::Record:
        case TypeKind::Asset:
        case TypeKind::Reference:
            return _AnalyzeClassType(type, node);
    }
}

const FFieldInfo& BaseConverter::AnalyzePart(const TypeInfo& type, FFieldInfo& owner) {
    FFieldInfo& part = owner.AddPart();
    _AnalyzeType(type, part);
    return part;
}

void BaseConverter::_AnalyzeClassType(const TypeInfo& type, FFieldInfo& node) {
    node.FType = F_Class;
    // Held while the description is filled, so another thread does not see it half done. Filling
    // comes back here for each member that is a class, so the same thread must be able to take
    // m_lock again.
    const std::scoped_lock lock(m_lock);
    // Entered before it is filled, so that a type that contains itself finds it.
    const auto [entry, isNew] = mLoadField.try_emplace(&type);
    FFieldInfo& description = entry->second;
    // Nodes keep this address for later walks, so mLoadField must not move its entries when it
    // grows.
    node.GenericType1 = &description;
    if (isNew) _AnalyzeFilelds(type, description);
}

// A type is described either by its properties or by its fields, not by both. The filter in
// CheckType applies to fields alone; properties are taken as they are listed.
void BaseConverter::_AnalyzeFilelds(const TypeInfo& type, FFieldInfo& description) {
    description.ClassType = &type;
    // The returned reference is good only until the next member is added, which may move the
    // children; the callers use it at once.
    const auto addChild = [&](const auto& member) -> FFieldInfo& {
        FFieldInfo& child = description.Childs.emplace_back();
        child.Name = member.Name;
        child.IsField = !type.IsStoredByProperties;
        _AnalyzeType(member.Type(), child);
        return child;
    };
    if (type.IsStoredByProperties) {
        for (const PropertyInfo& property : type.Properties) addChild(property).proInfo = &property;
        return;
    }
    for (const FieldInfo& field : type.Fields) {
        if (CheckType(field)) addChild(field).Info = &field;
    }
}

// Leaves out transient fields and those that lead to an asset or a reference, directly or through
// nested elements. Reader and writer share the description, so a field left out here is neither
// written nor expected.
bool BaseConverter::CheckType(const FieldInfo& field) {
    return !field.IsTransient && !HoldsHandles(field.Type());
}

}  // namespace Kesmer
