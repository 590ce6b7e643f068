#pragma once

#include <optional>
#include <string>

#include "engine/resources/files/FSaveHandle.h"

namespace Kesmer {

// The base of a record that saves its described fields in a container of its own, "Zefra/<name>_<Type>"
// under the writable folder. The name is fixed by the first read, save or question for the path. The
// record's class must be in the `TypeRegistry`.
class Save_Object {
public:
    virtual ~Save_Object() = default;

    // False when there is no file or it cannot be read.
    bool ReadFile(const std::string& path = {});
    // After a read, the file's other entries and its flags are kept. Throws when it cannot be written.
    void SaveFile();

    void SetLocalPath(const std::string& pathFile);
    const std::string& GetLocalPath();

protected:
    virtual FOpenType GetOpenType() const { return FOpenType::OT_ReadWrite; }
    virtual bool _ReadFile(const std::string& realPath);
    virtual void _SaveFile(const std::string& realPath);

private:
    std::string mLocalPath;
    std::optional<FSaveHandle> mFileHandle;
};

}  // namespace Kesmer
