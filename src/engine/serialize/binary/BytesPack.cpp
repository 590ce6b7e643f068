/*
 * Stores values as bytes in one buffer and reads them back in the order they were written. A push
 * first makes sure of room through `_AutoCheckLen` and then stores without further checks; a pop
 * goes through `Take`, which checks the bounds and moves the read position. While writing, the
 * buffer is larger than its data, so `_streamLen` and not the vector's size marks the end.
 * `CreateBytes` or `StartSerialize` has to come before the first push.
 */
#include "engine/serialize/binary/BytesPack.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/serialize/SerializeError.h"
#include "platform/core/text/Utf8.h"

namespace Kesmer {
namespace {

constexpr std::size_t kFirstSize = 1024;
constexpr std::size_t kSlack = 125;

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    while (!text.empty()) units += platform::TakeCodePoint(text) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

void BytesPack::CreateBytes(std::size_t len) {
    _ByteBuf.clear();
    _streamLen = 0;
    _position = 0;
    // The minimum keeps `len - kSlack` in `Resize` from wrapping below zero. A length of 10 gives
    // 125 bytes and a limit of 0, which still admits a first scalar without growing.
    Resize(std::max(len, kSlack));
}

void BytesPack::CreateReadBytes(std::vector<std::uint8_t> buf, std::size_t offset) {
    _ByteBuf = std::move(buf);
    _streamLen = _ByteBuf.size();
    _position = offset;
    // A negative limit makes the next push throw, so bytes given for reading are not written over.
    _limit = -1;
}

void BytesPack::StartSerialize() {
    // A pack that already has a buffer keeps it, so a second walk appends after the first.
    if (_ByteBuf.empty()) CreateBytes(kFirstSize);
}

std::string BytesPack::StoredForm(const std::function<void(SerializeTool&)>& write) const {
    BytesPack pack;
    pack.StartSerialize();
    write(pack);
    const std::span<const std::uint8_t> data = pack.Data();
    return {data.begin(), data.end()};
}

void BytesPack::Resize(std::size_t len) {
    _ByteBuf.resize(len);
    _limit = static_cast<std::ptrdiff_t>(len - kSlack);
}

void BytesPack::_AutoCheckLen(std::size_t len) {
    const std::size_t need = _streamLen + len;
    // The limit may be -1 while `need` is unsigned. A plain `<=` would turn -1 into the largest
    // size and let the write through.
    if (std::cmp_less_equal(need, _limit)) return;
    if (_limit < 0) throw SerializeError("The pack has no buffer to write to");
    // Adding at least the slack keeps the new limit at or above `need`. From 1024 bytes the limit
    // is 899; a need of 900 grows the buffer to 1800 and the limit to 1675.
    Resize(need + std::max(need, kSlack));
}

template <class Unsigned>
void BytesPack::PushBits(Unsigned bits) {
    _AutoCheckLen(0);
    StoreBits(bits);
}

template <class Unsigned>
void BytesPack::StoreBits(Unsigned bits) {
    // Shifting the value, not copying its memory, gives the same bytes on any machine: 0x01020304
    // is stored as 04 03 02 01.
    for (std::size_t i = 0; i < sizeof(bits); ++i)
        _ByteBuf[_streamLen++] = static_cast<std::uint8_t>(bits >> (8 * i));
}

void BytesPack::PushByte(std::string_view, std::uint8_t value) {
    PushBits(value);
}

void BytesPack::PushInt(std::string_view, int value) {
    PushBits(static_cast<std::uint32_t>(value));
}

void BytesPack::PushFloat(std::string_view, float value) {
    PushBits(std::bit_cast<std::uint32_t>(value));
}

void BytesPack::PushLong(std::string_view, std::int64_t value) {
    PushBits(static_cast<std::uint64_t>(value));
}

void BytesPack::PushString(std::string_view, std::string_view value) {
    // Only the UTF-8 bytes are stored; the UTF-16 figure just asks for more room. "abc" asks for 4
    // + 6 bytes and fills 4 + 3. The larger of the two is needed because a three-byte character is
    // a single unit, which alone would ask for only 2.
    _AutoCheckLen(sizeof(std::int32_t) + std::max(2 * Utf16Length(value), value.size()));
    StoreCounted({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
}

void BytesPack::PushBytes(std::span<const std::uint8_t> bytes) {
    _AutoCheckLen(sizeof(std::int32_t) + bytes.size());
    StoreCounted(bytes);
}

void BytesPack::StoreCounted(std::span<const std::uint8_t> bytes) {
    StoreBits(static_cast<std::uint32_t>(bytes.size()));
    std::ranges::copy(bytes, _ByteBuf.data() + _streamLen);
    _streamLen += bytes.size();
}

std::span<const std::uint8_t> BytesPack::Take(int count) {
    if (count < 0) throw SerializeError("A count of bytes is negative");
    const auto size = static_cast<std::size_t>(count);
    // Comparing with what is left, before the position moves, avoids an overflowing sum and leaves
    // the position unchanged when the read fails.
    if (size > Remaining()) throw SerializeError("A read runs past the end of the data");
    _position += size;
    return Data().subspan(_position - size, size);
}

template <class Unsigned>
Unsigned BytesPack::PopBits() {
    const std::span<const std::uint8_t> bytes = Take(sizeof(Unsigned));
    Unsigned bits = 0;
    // The cast comes before the shift because a byte promoted to int could not be shifted by up to
    // 56 bits.
    for (std::size_t i = 0; i < bytes.size(); ++i) bits |= static_cast<Unsigned>(bytes[i]) << (8 * i);
    return bits;
}

std::uint8_t BytesPack::PopByte(std::string_view) {
    return PopBits<std::uint8_t>();
}

int BytesPack::PopInt(std::string_view) {
    return static_cast<int>(PopBits<std::uint32_t>());
}

float BytesPack::PopFloat(std::string_view) {
    return std::bit_cast<float>(PopBits<std::uint32_t>());
}

std::int64_t BytesPack::PopLong(std::string_view) {
    return static_cast<std::int64_t>(PopBits<std::uint64_t>());
}

std::string BytesPack::PopString(std::string_view) {
    const std::span<const std::uint8_t> bytes = Take(PopInt({}));
    return platform::ValidUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

std::vector<std::uint8_t> BytesPack::_PopByteArray(int count) {
    const std::span<const std::uint8_t> bytes = Take(count);
    return {bytes.begin(), bytes.end()};
}

}  // namespace Kesmer
