/*
 * Parses a text in one pass into `m_patches`, a tree whose items are linked by index, and then
 * answers lookups at a cursor. `Encrypt` runs the pass and enters the root; `MoveNextPath` and
 * `MoveParent` push and pop levels of `m_path`, and lookups work in the top level. Key tables are
 * built on entering a node, not while parsing. Lookups can change state: in a node without names
 * each one takes the next item, so items must be asked for in the order of the text.
 */
#include "engine/serialize/text/StringAnalyisis.h"

#include <charconv>
#include <functional>
#include <optional>

#include "engine/serialize/SerializeError.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using platform::NumberText;
using StringPatch = StringAnalyisis::StringPatch;

// Counts as `Analyisis` does, against the same limit, so a writer can refuse in advance what the
// parse would refuse for depth. 258 open braces pass and the next one does not.
bool StringAnalyisis::IsNestedTooDeeply(std::string_view value) {
    int depth = 0;
    for (const char c : value) {
        if (c == '{' && ++depth > kDeepestBraces) return true;
        if (c == '}') --depth;
    }
    return false;
}

void StringAnalyisis::Encrypt(std::string_view value) {
    if (value.size() > kLongestText) throw SerializeError("The text is longer than 1 GiB");
    mValue = value;
    Analyisis();
    m_path.push_back(Enter(0));
}

// This leaves no level at all, and `Find` takes the last one, so `Encrypt` has to run before the
// next lookup.
void StringAnalyisis::Reset() {
    m_patches.clear();
    m_path.clear();
    mValue = {};
    mArrayIndex = 0;
}

std::string_view StringAnalyisis::SetArrayIndex(int index) {
    mArrayIndex = index;
    return {};
}

const StringPatch* StringAnalyisis::GetPatch(std::string_view name) {
    const std::uint32_t item = Find(name);
    return item == kNone ? nullptr : &m_patches[item];
}

std::uint32_t StringAnalyisis::Find(std::string_view name) {
    Level& level = m_path.back();
    if (level.Node == kNone) return kNone;
    // In a node with names, an empty name stands for the index set last. In {a=1,5} the 5 is found
    // with index 1, since one key came before it.
    if (m_patches[level.Node].isSetName)
        return *FindKey(level, name.empty() ? NumberText::Write(mArrayIndex) : name);
    const std::uint32_t item = level.Next;
    if (item != kNone) level.Next = m_patches[item].next;
    return item;
}

std::string_view StringAnalyisis::GetPatchValue(const StringPatch* patch) const {
    return patch ? mValue.substr(patch->startIndex, patch->count) : std::string_view();
}

void StringAnalyisis::MoveNextPath(std::string_view name) {
    const std::uint32_t item = Find(name);
    // A missing item is a level without a node, which costs nothing once the cursor has left it.
    m_path.push_back(item == kNone ? Level() : Enter(item));
}

void StringAnalyisis::MoveParent() {
    // The root's level stays, so `m_path` keeps a last element for lookups.
    if (m_path.size() > 1) m_path.pop_back();
}

StringAnalyisis::Level StringAnalyisis::Enter(std::uint32_t node) {
    Level level{.Node = node, .Next = m_patches[node].first};
    if (!m_patches[node].isSetName) {
        for (std::uint32_t item = level.Next; item != kNone; item = m_patches[item].next) ++level.Count;
        return level;
    }
    // The items are counted first so that the table is sized once: four items get 4 + 1 + 1 = 6
    // slots. The slots left empty are what ends the search in `FindKey` for a key that is not
    // there.
    std::size_t items = 0;
    for (std::uint32_t item = level.Next; item != kNone; item = m_patches[item].next) ++items;
    // Linear probing, at most four fifths full.
    level.Keys.assign(items + items / 4 + 1, kNone);
    std::string number;
    for (std::uint32_t item = level.Next; item != kNone; item = m_patches[item].next) {
        StringPatch& patch = m_patches[item];
        // The number has to be set before the key is made from it. It counts keys and not items:
        // in {a=1,a=2,7} the 7 stands under "1", because the second a added no key.
        if (!patch.isNamed) patch.keyIndex = level.Count;
        std::uint32_t* slot = FindKey(level, Key(patch, patch.isNamed ? nullptr : &number));
        // An item under a key that is already there replaces the one before, and adds no key.
        if (*slot == kNone) ++level.Count;
        *slot = item;
    }
    return level;
}

// The view returned points into the text or into `number`, so a nameless item's key holds only
// until `number` is written again. A named item never touches `number`, which may then be null.
std::string_view StringAnalyisis::Key(const StringPatch& item, std::string* number) const {
    if (item.isNamed) return mValue.substr(item.keyIndex, item.keyLength);
    *number = NumberText::Write(static_cast<std::int64_t>(item.keyIndex));
    return *number;
}

namespace {

// The number that the key is the decimal text of, if it is one as a nameless item's key is written.
std::optional<std::uint32_t> NumberOf(std::string_view key) {
    std::uint32_t number = 0;
    const char* end = key.data() + key.size();
    const auto [last, error] = std::from_chars(key.data(), end, number);
    // Only the plain spelling of a number counts: "0" and "12" pass, while "07", "1x" and an empty
    // key give none and can match only a named item.
    if (error != std::errc() || last != end || key.empty() || (key[0] == '0' && key.size() > 1)) return {};
    return number;
}

}  // namespace

// Named and nameless items share one key space, as both are hashed by their text. In {1=x,y} the y
// also gets the key "1" and so replaces the x. Comparing nameless items by number saves writing
// out their keys while probing.
std::uint32_t* StringAnalyisis::FindKey(Level& level, std::string_view key) {
    const std::optional<std::uint32_t> number = NumberOf(key);
    const auto isKey = [&](const StringPatch& item) {
        return item.isNamed ? mValue.substr(item.keyIndex, item.keyLength) == key : number == item.keyIndex;
    };
    std::size_t slot = std::hash<std::string_view>()(key) % level.Keys.size();
    while (level.Keys[slot] != kNone && !isKey(m_patches[level.Keys[slot]]))
        slot = (slot + 1) % level.Keys.size();
    return &level.Keys[slot];
}

// Item 0 is the root, which stands for the whole text and has no braces of its own. In {a={5},b=2}
// the first brace makes item 1, "a=" makes item 2, the brace after it reopens item 2, the 5
// becomes item 3 inside it, and "b=2" becomes item 4 inside item 1.
void StringAnalyisis::Analyisis() {
    m_patches.clear();
    m_patches.emplace_back();
    std::vector<Open> open{{0}};
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < mValue.size(); ++i) {
        if (mValue[i] != '{' && mValue[i] != '}') continue;
        if (open.empty()) throw SerializeError("A brace follows the end of the text's root");
        if (mValue[i] == '{') {
            if (++depth > kDeepestBraces) throw SerializeError("The text is nested too deeply");
            // A brace right after a name opens the item of that name.
            const std::uint32_t last = _Analyisis(open.back(), from, i);
            // In {1,{2}} the inner brace follows a comma, so the item 1 is left alone and a new
            // item holds the 2.
            const std::uint32_t node = last != kNone && mValue[i - 1] == '=' ? last : AddItem(open.back());
            m_patches[node].startIndex = static_cast<std::uint32_t>(i + 1);
            m_patches[node].count = 0;
            open.push_back({node});
        } else {
            --depth;
            StringPatch& node = m_patches[open.back().Node];
            // A braced item keeps its whole span as well as the items split from it, so {ab,c} can
            // be popped as the text "ab,c" or entered as two items.
            if (open.size() > 1) node.count = static_cast<std::uint32_t>(i - node.startIndex);
            _Analyisis(open.back(), from, i);
            open.pop_back();
            // The comma after a closing brace only separates. Left in place, it would be split
            // into an empty item, and {{1},{2}} would hold three items.
            if (mValue.substr(i + 1).starts_with(',')) ++i;
        }
        from = i + 1;
    }
}

std::uint32_t StringAnalyisis::_Analyisis(Open& node, std::size_t from, std::size_t to) {
    std::uint32_t last = kNone;
    while (from < to) {
        const std::string_view rest = mValue.substr(from, to - from);
        const std::string_view text = rest.substr(0, rest.find(','));
        // Only the first '=' splits, so a=b=c is named a and has the value "b=c".
        const std::size_t equals = text.find('=');
        last = AddItem(node);
        StringPatch& item = m_patches[last];
        if (equals == std::string_view::npos) {
            item.startIndex = static_cast<std::uint32_t>(from);
            item.count = static_cast<std::uint32_t>(text.size());
        } else {
            item.isNamed = 1;
            item.keyIndex = static_cast<std::uint32_t>(from);
            item.keyLength = static_cast<std::uint32_t>(equals);
            item.startIndex = static_cast<std::uint32_t>(from + equals + 1);
            item.count = static_cast<std::uint32_t>(text.size() - equals - 1);
            m_patches[node.Node].isSetName = 1;
        }
        // The extra 1 steps over the comma. "1,,2" gives three items, the middle one empty, while
        // the trailing comma of "1," adds none.
        from += text.size() + 1;
    }
    return last;
}

// Remembering the last item lets an append link directly, without following the chain from the
// node's first item.
std::uint32_t StringAnalyisis::AddItem(Open& node) {
    const auto item = static_cast<std::uint32_t>(m_patches.size());
    m_patches.emplace_back();
    (node.Last == kNone ? m_patches[node.Node].first : m_patches[node.Last].next) = item;
    node.Last = item;
    return item;
}

}  // namespace Kesmer
