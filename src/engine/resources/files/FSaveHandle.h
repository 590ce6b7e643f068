#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <tsl/ordered_map.h>

#include "engine/resources/files/FileTool.h"
#include "engine/serialize/ObjectRef.h"

namespace Kesmer {

// A save container: one file of named entries, each holding an object in the serializer's text or binary
// form. With `OT_Txt` the whole file is one object's text instead, or raw bytes. A container is laid out as
//
//     binary flag (1 byte), scramble flag (1 byte), then to the end of the file:
//     key length (int32, little-endian), key (UTF-8), data length (int32), data
//
// The flags of a file that is read overrule those of the open. A save replaces the file in one step, so a
// crash leaves the old contents or the new. Wherever a key is taken, "" means the name of the object's type.
class FSaveHandle : public FileTool {
public:
    // The folder of the records that save themselves.
    static constexpr const char* SaveMainPath = "Zefra";

    // The handle after `Open`, whether or not that read anything.
    static FSaveHandle Create(const std::string& fileName, FFilePath pathType, FOpenType ot);

    // Null for a missing entry. Data that does not fit the type throws `SerializeError`.
    std::shared_ptr<void> GetObject(const platform::TypeInfo& type, const std::string& keyName = {}) const;
    template <class T>
    std::shared_ptr<T> GetObject(const std::string& keyName = {}) const {
        return std::static_pointer_cast<T>(GetObject(platform::TypeOf<T>(), keyName));
    }
    // Overwrites the object's members; a missing entry leaves it as it is.
    void FromObject(ObjectRef obj, const std::string& keyName = {}) const;
    void PushObject(ConstObjectRef obj, const std::string& keyName = {});

    // The contents of a raw-bytes file. Any other handle reads them as a container, merging its entries,
    // and throws `SerializeError` for a malformed one.
    void SetBytes(std::string_view bytes);
    const std::string& GetBytes() const { return mBytes; }
    // The whole text of an `OT_Txt` handle.
    const std::string& GetText() const { return mContext; }

protected:
    bool Init() override;
    bool ReadFile() override;
    void SaveFile() override;

private:
    using Bytes = std::vector<std::uint8_t>;

    bool IsRawBytes() const { return mIsTxtMode && mIsBinary; }
    void _ReadPack(std::string_view container);
    std::string WritePack() const;
    // Hands the entry to `read` as text or as a `BytesPack`, whichever it is stored as.
    template <class Reader>
    void _GetObject(const platform::TypeInfo& type, const std::string& keyName, Reader read) const;

    // Unscrambled, in the order in which their keys first came.
    tsl::ordered_map<std::string, Bytes> mDataPacks;
    std::string mContext;
    std::string mBytes;
    bool mIsTxtMode = false;
    bool mIsBinary = false;
    bool mIsEncrypt = false;
};

}  // namespace Kesmer
