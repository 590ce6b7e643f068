#pragma once

#include <string>

#include "engine/runtime/core/FFilePath.h"
#include "engine/runtime/core/UnitData.h"

namespace Kesmer {

// The flags of an open.
enum class FOpenType {
    // Reads the file if it exists.
    OT_ReadWrite = 0,
    // Does not read; the first save replaces the whole file.
    OT_Write = 2,
    // Entries take the serializer's binary form; with `OT_Txt`, the file is raw bytes.
    OT_Binary = 4,
    // Entry data is scrambled in the file.
    OT_Encrypt = 8,
    // The whole file is one object's text, without entries.
    OT_Txt = 16,
};

constexpr FOpenType operator|(FOpenType left, FOpenType right) {
    return static_cast<FOpenType>(static_cast<int>(left) | static_cast<int>(right));
}

// The base of file handles. A handle knows its file's full path and keeps no file open.
class FileTool : public UnitData {
public:
    // True when the file was read. A file that cannot be read is logged as an error; a missing one is not.
    bool Open(const std::string& fileName, FFilePath pathType, FOpenType ot);
    bool IsLoad() const { return mIsLoad; }

    // Makes the file's folder if need be. Throws when the file cannot be written.
    void Save();

    static bool IsHaveSameType(FOpenType main, FOpenType use);

protected:
    virtual bool Init() { return true; }
    virtual bool ReadFile() { return true; }
    virtual void SaveFile() {}

    std::string mFilePath;
    FOpenType mFOpenType = FOpenType::OT_ReadWrite;

private:
    void _CreateDirectory() const;

    bool mIsLoad = false;
};

}  // namespace Kesmer
