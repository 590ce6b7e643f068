#include "FrameWork/Runtime/WXHelper.h"

#include "FrameWork/Runtime/Log.h"
#include "FrameWork/Runtime/PlatformHelper.h"
#include "platform/core/Runtime.h"

namespace Game {

namespace {

struct Login {
    std::optional<std::string> Code;
};

}  // namespace

void WXHelper::Init() {
    PlatformHelper::InitPlatformInfo();
    Log::Info("Is not WX");
}

void WXHelper::CodeLogin(const std::string& code) {
    // The code is a credential, so the log shows only that one came.
    Log::InfoYellow("Get WXCode : ***");
    platform::Runtime::Slot<Login>().Code = code;
}

const std::optional<std::string>& WXHelper::Code() {
    return platform::Runtime::Slot<Login>().Code;
}

void WXHelper::GetSystem() {
    Log::InfoYellow("*** GetSystemInfo ***");
}

}  // namespace Game
