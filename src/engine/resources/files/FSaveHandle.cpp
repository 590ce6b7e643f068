#include "engine/resources/files/FSaveHandle.h"

#include <utility>

#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/serialize/BytesSerialize.h"
#include "engine/serialize/StringSerialize.h"
#include "platform/storage/Files.h"

namespace Kesmer {

using namespace platform;

namespace {

const std::string& KeyOf(const TypeInfo& type, const std::string& keyName) {
    return keyName.empty() ? type.Name : keyName;
}

// Editors like to put one in front of a text file.
std::string WithoutByteOrderMark(std::string text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.erase(0, kMark.size());
    return text;
}

}  // namespace

FSaveHandle FSaveHandle::Create(const std::string& fileName, FFilePath pathType, FOpenType ot) {
    FSaveHandle handle;
    handle.Open(fileName, pathType, ot);
    return handle;
}

template <class Reader>
void FSaveHandle::_GetObject(const TypeInfo& type, const std::string& keyName, Reader read) const {
    if (mIsTxtMode) return read(StringSerialize(), mContext);

    const auto entry = mDataPacks.find(KeyOf(type, keyName));
    if (entry == mDataPacks.end()) return;
    const Bytes& data = entry->second;
    if (mIsBinary) {
        BytesPack pack;
        pack.CreateReadBytes(data, 0);
        read(BytesSerialize(), pack);
    } else {
        read(StringSerialize(), std::string(data.begin(), data.end()));
    }
}

std::shared_ptr<void> FSaveHandle::GetObject(const TypeInfo& type, const std::string& keyName) const {
    std::shared_ptr<void> made;
    _GetObject(type, keyName,
               [&]<class Format>(Format, auto&& data) { made = Format::Deserialize(data, type); });
    return made;
}

void FSaveHandle::FromObject(ObjectRef obj, const std::string& keyName) const {
    _GetObject(obj.Type(), keyName,
               [&]<class Format>(Format, auto&& data) { Format::Deserialize(data, obj); });
}

void FSaveHandle::PushObject(ConstObjectRef obj, const std::string& keyName) {
    const auto store = [&](const auto& data) {
        mDataPacks[KeyOf(obj.Type(), keyName)].assign(data.begin(), data.end());
    };
    if (mIsTxtMode) {
        mContext = StringSerialize::Serialize(obj);
    } else if (mIsBinary) {
        store(BytesSerialize::Serialize(obj).Data());
    } else {
        store(StringSerialize::Serialize(obj));
    }
}

void FSaveHandle::SetBytes(std::string_view bytes) {
    if (IsRawBytes()) {
        mBytes = bytes;
    } else {
        _ReadPack(bytes);
    }
}

bool FSaveHandle::Init() {
    mIsTxtMode = IsHaveSameType(mFOpenType, FOpenType::OT_Txt);
    mIsBinary = IsHaveSameType(mFOpenType, FOpenType::OT_Binary);
    mIsEncrypt = IsHaveSameType(mFOpenType, FOpenType::OT_Encrypt);
    return true;
}

bool FSaveHandle::ReadFile() {
    std::string contents = platform::ReadFile(mFilePath);
    if (mIsTxtMode && !mIsBinary) {
        mContext = WithoutByteOrderMark(std::move(contents));
    } else {
        SetBytes(contents);
    }
    return true;
}

void FSaveHandle::SaveFile() {
    if (mIsTxtMode) {
        ReplaceFile(mFilePath, mIsBinary ? mBytes : mContext);
    } else {
        ReplaceFile(mFilePath, WritePack());
    }
}

void FSaveHandle::_ReadPack(std::string_view container) {
    BytesPack pack;
    pack.CreateReadBytes({container.begin(), container.end()}, 0);
    mIsBinary = pack.PopBool({});
    mIsEncrypt = pack.PopBool({});
    while (!pack.IsOver()) {
        const std::string key = pack.PopString({});
        Bytes data = pack.PopBytes();
        if (mIsEncrypt) FUniversalFunction::EncryptBytes(data, 0);
        mDataPacks[key] = std::move(data);
    }
}

std::string FSaveHandle::WritePack() const {
    BytesPack pack;
    pack.StartSerialize();
    pack.PushBool({}, mIsBinary);
    pack.PushBool({}, mIsEncrypt);
    for (const auto& [key, plain] : mDataPacks) {
        Bytes data = plain;
        if (mIsEncrypt) FUniversalFunction::EncryptBytes(data, 0);
        pack.PushString({}, key);
        pack.PushBytes(data);
    }
    return {pack.Data().begin(), pack.Data().end()};
}

}  // namespace Kesmer
