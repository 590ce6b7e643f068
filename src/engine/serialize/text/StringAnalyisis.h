#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace Kesmer {

// The parser of the text format, with a cursor over the tree it makes. Structure comes from '{', '}', ','
// and '=' alone. Nodes hold only positions, so the text must outlive the reading.
//
// The tree takes 25 bytes for each item, and an item takes at least one character (a comma), so the parse
// of a text holds at most 25 bytes for each of its characters. Items are found by name only in the nodes
// that the cursor is in, through a table of 5 bytes for each item of those nodes, made as it enters them.
class StringAnalyisis {
public:
    // The longest text that it parses: positions are 32 bits.
    static constexpr std::size_t kLongestText = (std::size_t{1} << 30) - 1;

    // One item of the text, with the items between its braces if it has any.
    struct StringPatch {
        // Its value text; empty for a node whose '}' never comes.
        std::uint32_t startIndex = 0;
        std::uint32_t count = 0;
        // A named item's name is the text at `keyIndex`. A nameless one stands under the decimal text of
        // the number of keys that its node held before it, which is `keyIndex` once the cursor has entered
        // the node.
        std::uint32_t keyIndex = 0;
        std::uint32_t keyLength : 30 = 0;
        std::uint32_t isNamed : 1 = 0;
        // Whether any item directly inside has a name.
        std::uint32_t isSetName : 1 = 0;
        // The first item inside, and the next item of its own node.
        std::uint32_t first = kNone;
        std::uint32_t next = kNone;
    };

    StringAnalyisis() = default;
    StringAnalyisis(const StringAnalyisis&) = delete;
    StringAnalyisis& operator=(const StringAnalyisis&) = delete;

    // Parses the text and puts the cursor on the root; nothing is enciphered. Throws `SerializeError` for
    // a brace after the root was closed, for braces nested too deeply and for a text that is too long.
    void Encrypt(std::string_view value);
    // Whether parsing the text would find its braces nested too deeply.
    static bool IsNestedTooDeeply(std::string_view value);
    void Reset();

    // The index that stands in for an empty name. Returns that empty name.
    std::string_view SetArrayIndex(int index);

    // An item of the node under the cursor, and its value text, which is empty for a missing item. An item
    // is found by its name where the node has named items; elsewhere the next one is taken, whatever the
    // name. Of items that stand under the same name, the last counts.
    const StringPatch* GetPatch(std::string_view name);
    std::string_view GetPatchValue(const StringPatch* patch) const;
    std::string_view GetValue(std::string_view name) { return GetPatchValue(GetPatch(name)); }
    // The number of keys of the node under the cursor.
    int GetPatchNum() const { return static_cast<int>(m_path.back().Count); }

    // A missing item is entered as if it were empty.
    void MoveNextPath(std::string_view name);
    void MoveParent();

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    // A node that the cursor is in.
    struct Level {
        // kNone for a missing item.
        std::uint32_t Node = kNone;
        // The next item to take where items are taken in order.
        std::uint32_t Next = kNone;
        std::uint32_t Count = 0;
        // Where the node has named items: the item that holds each key, at the slot of the key's hash or
        // after it.
        std::vector<std::uint32_t> Keys;
    };

    // A node that is open while parsing, and its last item.
    struct Open {
        std::uint32_t Node;
        std::uint32_t Last = kNone;
    };

    void Analyisis();
    // Splits the text between two braces into items of the node; returns the last, if any.
    std::uint32_t _Analyisis(Open& node, std::size_t from, std::size_t to);
    std::uint32_t AddItem(Open& node);

    // The item, or kNone.
    std::uint32_t Find(std::string_view name);
    Level Enter(std::uint32_t node);
    // A nameless item's key is written into `number`.
    std::string_view Key(const StringPatch& item, std::string* number) const;
    // The slot of the key in the level's table, which is empty if the key is not there.
    std::uint32_t* FindKey(Level& level, std::string_view key);

    std::deque<StringPatch> m_patches;
    std::vector<Level> m_path;
    std::string_view mValue;
    int mArrayIndex = 0;
};

}  // namespace Kesmer
