#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Kesmer {

// The parser of the text format, with a cursor over the tree it makes. Structure comes from '{', '}', ','
// and '=' alone. Nodes hold only positions, so the text must outlive the reading.
class StringAnalyisis {
public:
    // One item of the text, with the items between its braces if it has any.
    struct StringPatch {
        // The position of its '{'.
        std::size_t sIndex = 0;
        // Its value text; empty for a node whose '}' never comes.
        std::size_t startIndex = 0;
        std::size_t count = 0;
        // Whether any item directly inside has a name.
        bool isSetName = false;
        StringPatch* parent = nullptr;
        // A nameless item stands under the decimal text of its position.
        std::map<std::string, StringPatch*, std::less<>> Vluaes;
        int mPosIndex = 0;

        // The item of that name; or, where no item has a name, simply the next one. Null when there is none.
        StringPatch* GetAutoPatch(std::string_view name);
    };

    StringAnalyisis() = default;
    StringAnalyisis(const StringAnalyisis&) = delete;
    StringAnalyisis& operator=(const StringAnalyisis&) = delete;

    // Parses the text and puts the cursor on the root; nothing is enciphered. Throws `SerializeError` for
    // a brace after the root was closed, and for braces nested too deeply.
    void Encrypt(std::string_view value);
    // Whether parsing the text would find its braces nested too deeply.
    static bool IsNestedTooDeeply(std::string_view value);
    void Reset();

    // The index that stands in for an empty name. Returns that empty name.
    std::string_view SetArrayIndex(int index);

    // An item of the node under the cursor, and its value text, which is empty for a missing item.
    StringPatch* GetPatch(std::string_view name);
    std::string_view GetPatchValue(const StringPatch* patch) const;
    std::string_view GetValue(std::string_view name) { return GetPatchValue(GetPatch(name)); }
    int GetPatchNum() const { return static_cast<int>(mPosPath->Vluaes.size()); }

    // A missing item is entered as if it were empty.
    void MoveNextPath(std::string_view name);
    void MoveParent();

private:
    StringPatch* Analyisis();
    // Splits the text between two braces into items of the container; returns the last, if any.
    StringPatch* _Analyisis(StringPatch& container, std::size_t from, std::size_t to);
    StringPatch& Open(StringPatch& container, std::size_t from, std::size_t brace);
    void Close(StringPatch& node, std::size_t from, std::size_t brace);
    StringPatch& NewPatch(StringPatch* parent);
    StringPatch& AddItem(StringPatch& container, std::string key);

    std::deque<StringPatch> m_patches;
    // The empty stand-ins of missing items that the cursor is in, innermost last.
    std::deque<StringPatch> m_missing;
    StringPatch* mHeadPath = nullptr;
    StringPatch* mPosPath = nullptr;
    std::string_view mValue;
    int mArrayIndex = 0;
};

}  // namespace Kesmer
