#include "engine/serialize/text/StringAnalyisis.h"

#include <utility>

#include "engine/serialize/SerializeError.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {
namespace {

using platform::NumberText;
using StringPatch = StringAnalyisis::StringPatch;

std::string NextPosition(const StringPatch& container) {
    return NumberText::Write(static_cast<int>(container.Vluaes.size()));
}

}  // namespace

bool StringAnalyisis::IsNestedTooDeeply(std::string_view value) {
    int depth = 0;
    for (const char c : value) {
        if (c == '{' && ++depth > kDeepestBraces) return true;
        if (c == '}') --depth;
    }
    return false;
}

StringPatch* StringPatch::GetAutoPatch(std::string_view name) {
    const auto found = isSetName ? Vluaes.find(name) : Vluaes.find(NumberText::Write(mPosIndex++));
    return found == Vluaes.end() ? nullptr : found->second;
}

void StringAnalyisis::Encrypt(std::string_view value) {
    mValue = value;
    mHeadPath = Analyisis();
    mPosPath = mHeadPath;
}

void StringAnalyisis::Reset() {
    m_patches.clear();
    m_missing.clear();
    mHeadPath = nullptr;
    mPosPath = nullptr;
    mArrayIndex = 0;
}

std::string_view StringAnalyisis::SetArrayIndex(int index) {
    mArrayIndex = index;
    return {};
}

StringPatch* StringAnalyisis::GetPatch(std::string_view name) {
    return name.empty() ? mPosPath->GetAutoPatch(NumberText::Write(mArrayIndex))
                        : mPosPath->GetAutoPatch(name);
}

std::string_view StringAnalyisis::GetPatchValue(const StringPatch* patch) const {
    return patch ? mValue.substr(patch->startIndex, patch->count) : std::string_view();
}

void StringAnalyisis::MoveNextPath(std::string_view name) {
    if (StringPatch* item = GetPatch(name)) {
        mPosPath = item;
        return;
    }
    // Kept only while the walk is inside, so that entering what is missing costs nothing that lasts.
    StringPatch& missing = m_missing.emplace_back();
    missing.parent = mPosPath;
    mPosPath = &missing;
}

void StringAnalyisis::MoveParent() {
    StringPatch* left = std::exchange(mPosPath, mPosPath->parent);
    if (!m_missing.empty() && left == &m_missing.back()) m_missing.pop_back();
}

StringPatch* StringAnalyisis::Analyisis() {
    StringPatch* root = &NewPatch(nullptr);
    StringPatch* current = root;
    int depth = 0;
    std::size_t from = 0;
    for (std::size_t i = 0; i < mValue.size(); ++i) {
        if (mValue[i] != '{' && mValue[i] != '}') continue;
        if (!current) throw SerializeError("A brace follows the end of the text's root");
        if (mValue[i] == '{') {
            if (++depth > kDeepestBraces) throw SerializeError("The text is nested too deeply");
            current = &Open(*current, from, i);
        } else {
            --depth;
            Close(*current, from, i);
            current = current->parent;
            if (mValue.substr(i + 1).starts_with(',')) ++i;
        }
        from = i + 1;
    }
    return root;
}

StringPatch& StringAnalyisis::Open(StringPatch& container, std::size_t from, std::size_t brace) {
    StringPatch* last = _Analyisis(container, from, brace);
    StringPatch& node =
        last && mValue[brace - 1] == '=' ? *last : AddItem(container, NextPosition(container));
    node.sIndex = brace;
    node.count = 0;
    return node;
}

void StringAnalyisis::Close(StringPatch& node, std::size_t from, std::size_t brace) {
    if (node.parent) {
        node.startIndex = node.sIndex + 1;
        node.count = brace - node.startIndex;
    }
    _Analyisis(node, from, brace);
}

StringPatch* StringAnalyisis::_Analyisis(StringPatch& container, std::size_t from, std::size_t to) {
    StringPatch* item = nullptr;
    while (from < to) {
        const std::string_view rest = mValue.substr(from, to - from);
        const std::string_view text = rest.substr(0, rest.find(','));
        const std::size_t equals = text.find('=');
        const bool isNamed = equals != std::string_view::npos;
        const std::size_t valueOffset = isNamed ? equals + 1 : 0;

        item = &AddItem(container, isNamed ? std::string(text.substr(0, equals)) : NextPosition(container));
        item->startIndex = from + valueOffset;
        item->count = text.size() - valueOffset;
        container.isSetName |= isNamed;
        from += text.size() + 1;
    }
    return item;
}

StringPatch& StringAnalyisis::NewPatch(StringPatch* parent) {
    StringPatch& patch = m_patches.emplace_back();
    patch.parent = parent;
    return patch;
}

StringPatch& StringAnalyisis::AddItem(StringPatch& container, std::string key) {
    StringPatch& item = NewPatch(&container);
    container.Vluaes.insert_or_assign(std::move(key), &item);
    return item;
}

}  // namespace Kesmer
