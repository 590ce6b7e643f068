#include "engine/resources/files/FileTool.h"

#include <exception>
#include <filesystem>

#include "engine/resources/files/FEPath.h"
#include "engine/runtime/core/FUniversalFunction.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Log.h"

namespace Kesmer {

bool FileTool::Open(const std::string& fileName, FFilePath pathType, FOpenType ot) {
    mFOpenType = ot;
    mIsLoad = false;
    try {
        mFilePath = ZefraManager::ConvertPath(fileName, pathType);
        Init();
        if (IsHaveSameType(ot, FOpenType::OT_Write)) return false;
        mIsLoad = std::filesystem::is_regular_file(mFilePath);
        return mIsLoad && ReadFile();
    } catch (const std::exception& error) {
        platform::Log::Error(mFilePath + ":文件加载失败:" + error.what());
        mIsLoad = false;
        return false;
    }
}

void FileTool::Save() {
    _CreateDirectory();
    SaveFile();
}

bool FileTool::IsHaveSameType(FOpenType main, FOpenType use) {
    return FUniversalFunction::IsContainSameType(main, use);
}

void FileTool::_CreateDirectory() const {
    FEPath::CreateDirectory(FEPath::GetDirectoryName(mFilePath));
}

}  // namespace Kesmer
