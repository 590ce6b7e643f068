#include "engine/resources/files/Save_Object.h"

#include <typeinfo>

namespace Kesmer {

bool Save_Object::ReadFile(const std::string& path) {
    SetLocalPath(path);
    return _ReadFile(mLocalPath);
}

void Save_Object::SaveFile() {
    _SaveFile(GetLocalPath());
}

void Save_Object::SetLocalPath(const std::string& pathFile) {
    if (!mLocalPath.empty()) return;
    mLocalPath =
        std::string(FSaveHandle::SaveMainPath) + "/" + pathFile + "_" + platform::NameOf(typeid(*this));
}

const std::string& Save_Object::GetLocalPath() {
    SetLocalPath("");
    return mLocalPath;
}

bool Save_Object::_ReadFile(const std::string& realPath) {
    // Outside the `try`: a class that is not registered is a mistake in the program, not a bad file.
    const ObjectRef self = *this;
    const auto reading =
        static_cast<FOpenType>(static_cast<int>(GetOpenType()) & ~static_cast<int>(FOpenType::OT_Write));
    mFileHandle = FSaveHandle::Create(realPath, FFilePath::FP_Cache, reading);
    try {
        if (mFileHandle->IsLoad()) mFileHandle->FromObject(self);
        return mFileHandle->IsLoad();
    } catch (const SerializeError&) {
        return false;
    }
}

void Save_Object::_SaveFile(const std::string& realPath) {
    if (!mFileHandle)
        mFileHandle = FSaveHandle::Create(realPath, FFilePath::FP_Cache, GetOpenType() | FOpenType::OT_Write);
    mFileHandle->PushObject(*this);
    mFileHandle->Save();
}

}  // namespace Kesmer
