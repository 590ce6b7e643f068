/*
 * Writes values as text with a comma after each, and reads them by converting the value texts that
 * the parser `mEncrypt` finds. Pushes append to `mBuildBuff`, and `EndSerialize` moves the result
 * into `mValue`, the same string that `StartDeserialize` parses. The parser keeps views into
 * `mValue`, so that string must not change during a read. Scalar text that does not convert ends
 * in `ShowError`, which throws or logs as the converter is set.
 */
#include "engine/serialize/text/StringPack.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/serialize/SerializeConverter.h"
#include "engine/serialize/SerializeError.h"
#include "platform/core/Log.h"
#include "platform/core/text/NumberText.h"

namespace Kesmer {

using platform::NumberText;

void StringPack::StartSerialize() {
    constexpr std::size_t kFirstCapacity = 256;
    mBuildBuff.clear();
    mBuildBuff.reserve(kFirstCapacity);
    mWrittenSize = 0;
}

namespace {

// Some reads strip the spaces first, so a text is weighed without them on both sides: "{a b}"
// counts as 4.
std::size_t WithoutSpaces(std::string_view text) {
    return text.size() - static_cast<std::size_t>(std::ranges::count(text, ' '));
}

// Whether each '}' closes a '{' of the text, and each '{' is closed.
bool HasPairedBraces(std::string_view text) {
    // Order matters as well as number: "}{" fails at its first character.
    std::size_t open = 0;
    for (const char c : text) {
        if (c == '{') ++open;
        if (c == '}' && open-- == 0) return false;
    }
    return open == 0;
}

}  // namespace

void StringPack::EndSerialize() {
    removeEnd();
    // The walk goes no deeper than the reader takes, but a text value may hold braces of its own.
    if (StringAnalyisis::IsNestedTooDeeply(mBuildBuff))
        throw SerializeError("The text would be nested too deeply to read back");
    // This comes after the depth check, so a refused text leaves the former `mValue` in place.
    mValue = std::exchange(mBuildBuff, {});
    mWrittenSize = WithoutSpaces(mValue);
}

std::size_t StringPack::ReadableSize() const {
    return WithoutSpaces(mValue);
}

std::string StringPack::StoredForm(const std::function<void(SerializeTool&)>& write) const {
    StringPack pack;
    pack.StartSerialize();
    write(pack);
    pack.EndSerialize();
    // Texts that differ only in spaces become the same once a reader strips them, so they must
    // count as stored alike: "a b" and "ab" both give {ab}.
    std::erase(pack.mValue, ' ');
    return pack.mValue;
}

void StringPack::PushBool(std::string_view name, bool value) {
    SetFormat(name, NumberText::Write(value));
}

void StringPack::PushByte(std::string_view name, std::uint8_t value) {
    SetFormat(name, NumberText::Write(value));
}

void StringPack::PushInt(std::string_view name, int value) {
    SetFormat(name, NumberText::Write(value));
}

void StringPack::PushFloat(std::string_view name, float value) {
    SetFormat(name, NumberText::Write(value));
}

void StringPack::PushLong(std::string_view name, std::int64_t value) {
    SetFormat(name, NumberText::Write(value));
}

void StringPack::PushString(std::string_view name, std::string_view value) {
    SetStringFormat(name, value);
}

SerializeTool& StringPack::PushComplexBegin(std::string_view name, const FFieldInfo&) {
    AppendName(name);
    mBuildBuff += '{';
    return *this;
}

void StringPack::PushComplexEnd(std::string_view, const FFieldInfo&, SerializeTool&) {
    // Drops the comma of the last member before the brace: "sub={v=7," becomes "sub={v=7},". An
    // empty record ends in '{', so nothing is dropped and it becomes "sub={},".
    removeEnd();
    mBuildBuff += "},";
}

void StringPack::removeEnd() {
    // The comma dropped is a separator and never part of a text value, because those end in "},".
    if (mBuildBuff.size() >= 2 && mBuildBuff.back() == ',') mBuildBuff.pop_back();
}

void StringPack::SetStringFormat(std::string_view name, std::string_view value) {
    // Texts are stored between braces without escapes. Commas and '=' inside do no harm, since the
    // reader takes the whole span, but in "a}b" the brace would close the item early. Checking
    // before the name is appended leaves the buffer unchanged on failure.
    if (!HasPairedBraces(value))
        throw SerializeError("A text whose braces do not pair would not read back: " +
                             std::string(value.substr(0, 40)));
    AppendName(name);
    mBuildBuff.append("{").append(value).append("},");
}

void StringPack::SetFormat(std::string_view name, std::string_view value) {
    AppendName(name);
    mBuildBuff.append(value).append(",");
}

void StringPack::AppendName(std::string_view name) {
    if (!name.empty()) mBuildBuff.append(name).append("=");
}

void StringPack::StartDeserialize() {
    // `Encrypt` only adds the root's level to the path, so without the reset a second read would
    // keep the levels of the first beneath it.
    mEncrypt.Reset();
    mEncrypt.Encrypt(mValue);
}

template <class T>
T StringPack::PopScalar(std::string_view name, std::optional<T> (*parse)(std::string_view),
                        std::string_view dec) {
    const std::string_view text = mEncrypt.GetValue(name);
    const std::optional<T> value = parse(text);
    // Missing and empty values look the same here and are not reported: for {a=,b=1}, neither a
    // nor an absent c raises an error. Other text that `parse` refuses is reported, and if that
    // does not throw, the read goes on with `T()`.
    if (!value && !text.empty()) ShowError(name, text, dec);
    return value.value_or(T());
}

bool StringPack::PopBool(std::string_view name) {
    return PopScalar(name, NumberText::ParseBool, "bool");
}

std::uint8_t StringPack::PopByte(std::string_view name) {
    return PopScalar(name, NumberText::ParseByte, "byte");
}

int StringPack::PopInt(std::string_view name) {
    return PopScalar(name, NumberText::ParseInt, "int");
}

float StringPack::PopFloat(std::string_view name) {
    return PopScalar(name, NumberText::ParseFloat, "float");
}

std::int64_t StringPack::PopLong(std::string_view name) {
    return PopScalar(name, NumberText::ParseLong, "long");
}

std::string StringPack::PopString(std::string_view name) {
    // The copy is needed because the parser hands out a view into `mValue`.
    return std::string(mEncrypt.GetValue(name));
}

SerializeTool& StringPack::PopComplexBegin(std::string_view name, const FFieldInfo&) {
    // A missing member still adds a level, an empty one, so the `MoveParent` in `PopComplexEnd`
    // always has its own level to leave.
    mEncrypt.MoveNextPath(name);
    return *this;
}

void StringPack::PopComplexEnd(std::string_view, const FFieldInfo&, SerializeTool&) {
    mEncrypt.MoveParent();
}

void StringPack::ShowError(std::string_view name, std::string_view value, std::string_view dec) {
    // The Chinese text says that the value cannot be converted to the type named last.
    const std::string message = fmt::format("Key=[{}],Value=[{}]-无法转成[{}]类型", name, value, dec);
    if (SerializeConverter::ThrowException()) throw SerializeError(message);
    platform::Log::Error(message);
}

}  // namespace Kesmer
