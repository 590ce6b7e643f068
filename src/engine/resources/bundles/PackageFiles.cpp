#include "engine/resources/bundles/PackageFiles.h"

#include <stdexcept>

#include "engine/resources/diagnostics/LoadPercent.h"
#include "engine/resources/files/FSaveHandle.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"
#include "platform/storage/Files.h"

namespace Kesmer {

using namespace platform;

namespace {
constexpr const char* kBadName = "文件名不合法:";
}

std::string PackageFiles::Below(const std::string& folder, const std::string& name) {
    if (!StaysInsideFolder(name)) throw std::runtime_error(kBadName + name);
    return folder + name;
}

bool PackageFiles::Check(const std::string& name, const std::string& md5, LoadPercent* tracker) {
    if (!StaysInsideFolder(name)) {
        Report(kBadName + name, tracker);
        return false;
    }
    if (md5.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        Report(name + "MD5码不合法:" + md5, tracker);
        return false;
    }
    return true;
}

void PackageFiles::Report(const std::string& error, LoadPercent* tracker) {
    Log::Error(error);
    if (tracker) tracker->SetError(error);
}

bool PackageFiles::HasDigest(const std::string& path, const std::string& md5) {
    try {
        return !md5.empty() && ZefraManager::GetMD5HashFromFile(path) == md5;
    } catch (const std::runtime_error& error) {
        Log::Warning(error.what());
        return false;
    }
}

bool PackageFiles::ReadInto(ObjectRef record, const std::string& fileName) {
    const FSaveHandle handle = FSaveHandle::Create(fileName, FFilePath::FP_Cache, FOpenType::OT_ReadWrite);
    try {
        if (handle.IsLoad()) handle.FromObject(record);
        return handle.IsLoad();
    } catch (const SerializeError& error) {
        Log::Error(fileName + ":文件加载失败:" + error.what());
        return false;
    }
}

}  // namespace Kesmer
