#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/serialize/SerializeTool.h"
#include "engine/serialize/text/StringAnalyisis.h"

namespace Kesmer {

// The text back end. Members are written as name=value and found by name, elements by position; texts,
// collections and records stand in braces. Nothing is quoted or escaped, so a text value reads back only
// if its own braces pair, and the writer refuses one whose braces do not.
class StringPack : public SerializeTool {
public:
    // For writing.
    StringPack() = default;
    // For reading.
    explicit StringPack(std::string value) : mValue(std::move(value)) {}

    // The text given, or the one that the last write made.
    virtual std::string ToString() const { return mValue; }

    void StartSerialize() override;
    void EndSerialize() override;
    // Spaces do not count, since some readers drop them.
    std::size_t WrittenSize() const override { return mWrittenSize; }
    std::size_t ReadableSize() const override;
    // What the readers that drop spaces see.
    std::string StoredForm(const std::function<void(SerializeTool&)>& write) const override;
    bool KeepsTexts() const override { return false; }
    void PushArrayHead(int) override {}
    void PushBool(std::string_view name, bool value) override;
    void PushByte(std::string_view name, std::uint8_t value) override;
    void PushInt(std::string_view name, int value) override;
    void PushFloat(std::string_view name, float value) override;
    void PushLong(std::string_view name, std::int64_t value) override;
    void PushString(std::string_view name, std::string_view value) override;
    SerializeTool& PushComplexBegin(std::string_view name, const FFieldInfo& info) override;
    void PushComplexEnd(std::string_view name, const FFieldInfo& info, SerializeTool& inner) override;
    std::string_view ArrayIndexToName(int index) override { return mEncrypt.SetArrayIndex(index); }

    void StartDeserialize() override;
    int PopArrayHead() override { return mEncrypt.GetPatchNum(); }
    bool PopBool(std::string_view name) override;
    std::uint8_t PopByte(std::string_view name) override;
    int PopInt(std::string_view name) override;
    float PopFloat(std::string_view name) override;
    std::int64_t PopLong(std::string_view name) override;
    std::string PopString(std::string_view name) override;
    SerializeTool& PopComplexBegin(std::string_view name, const FFieldInfo& info) override;
    void PopComplexEnd(std::string_view name, const FFieldInfo& info, SerializeTool& inner) override;

protected:
    // Takes back the ',' after the last item.
    virtual void removeEnd();
    virtual void SetStringFormat(std::string_view name, std::string_view value);
    virtual void SetFormat(std::string_view name, std::string_view value);

private:
    void AppendName(std::string_view name);
    template <class T>
    T PopScalar(std::string_view name, std::optional<T> (*parse)(std::string_view), std::string_view dec);
    static void ShowError(std::string_view name, std::string_view value, std::string_view dec);

    std::string mValue;
    StringAnalyisis mEncrypt;
    std::string mBuildBuff;
    std::size_t mWrittenSize = 0;
};

}  // namespace Kesmer
