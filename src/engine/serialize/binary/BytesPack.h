#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serialize/SerializeTool.h"

namespace Kesmer {

// The binary back end: a growing buffer with a read position. The format is the bare sequence of values,
// little-endian, without names or tags; texts (UTF-8) and collections are preceded by a 32-bit count.
// Writes append and reads move on, so one pack can hold several objects in a row.
//
// A read past the end of the data is a `SerializeError`. The count of a list is not weighed against the data
// that is left, since elements may store nothing: the elements fail as they run out, and the walk bounds
// what they build by the data that was left when it began.
class BytesPack : public SerializeTool {
public:
    // Starts over with an empty buffer of that size. A write walk does this for a pack that has none.
    void CreateBytes(std::size_t len);
    // Makes this a pack for reading the given bytes from `offset` on.
    void CreateReadBytes(std::vector<std::uint8_t> buf, std::size_t offset);

    bool IsOver() const { return _position >= _streamLen; }
    // The whole buffer, of which the first `GetStreamLen` bytes are data.
    const std::vector<std::uint8_t>& GetStream() const { return _ByteBuf; }
    std::size_t GetStreamLen() const { return _streamLen; }
    std::span<const std::uint8_t> Data() const { return {_ByteBuf.data(), _streamLen}; }

    // A count, then that many bytes.
    void PushBytes(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> PopBytes() { return _PopByteArray(PopInt({})); }
    std::vector<std::uint8_t> _PopByteArray(int count);

    void StartSerialize() override;
    std::size_t WrittenSize() const override { return _streamLen; }
    std::size_t ReadableSize() const override { return Remaining(); }
    std::string StoredForm(const std::function<void(SerializeTool&)>& write) const override;
    void PushArrayHead(int len) override { PushInt({}, len); }
    void PushBool(std::string_view name, bool value) override { PushByte(name, value ? 1 : 0); }
    void PushByte(std::string_view name, std::uint8_t value) override;
    void PushInt(std::string_view name, int value) override;
    void PushFloat(std::string_view name, float value) override;
    void PushLong(std::string_view name, std::int64_t value) override;
    void PushString(std::string_view name, std::string_view value) override;

    int PopArrayHead() override { return PopInt({}); }
    bool PopBool(std::string_view name) override { return PopByte(name) == 1; }
    std::uint8_t PopByte(std::string_view name) override;
    int PopInt(std::string_view name) override;
    float PopFloat(std::string_view name) override;
    std::int64_t PopLong(std::string_view name) override;
    // Malformed UTF-8 comes back as replacement characters.
    std::string PopString(std::string_view name) override;

private:
    void _AutoCheckLen(std::size_t len);
    void Resize(std::size_t len);
    template <class Unsigned>
    void PushBits(Unsigned bits);
    // These two rely on room that was checked for before.
    template <class Unsigned>
    void StoreBits(Unsigned bits);
    void StoreCounted(std::span<const std::uint8_t> bytes);
    template <class Unsigned>
    Unsigned PopBits();
    std::span<const std::uint8_t> Take(int count);
    std::size_t Remaining() const { return IsOver() ? 0 : _streamLen - _position; }

    std::vector<std::uint8_t> _ByteBuf;
    std::size_t _streamLen = 0;
    std::size_t _position = 0;
    // The fill level above which a write grows the buffer first. The slack beyond it holds any scalar, so
    // that writing one takes a single comparison. It is negative while the pack cannot be written.
    std::ptrdiff_t _limit = -1;
};

}  // namespace Kesmer
