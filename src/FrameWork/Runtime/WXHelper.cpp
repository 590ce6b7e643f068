#include "FrameWork/Runtime/WXHelper.h"

#include "FrameWork/Runtime/Log.h"
#include "FrameWork/Runtime/PlatformHelper.h"
#include "platform/core/Runtime.h"

namespace Game {

namespace {

struct WXState {
    std::optional<std::string> Code;
    float padding = 0;
};

}  // namespace

void WXHelper::Init() {
    PlatformHelper::InitPlatformInfo();
    Log::Info("Is not WX");
}

void WXHelper::CodeLogin(const std::string& code) {
    // The code is a credential, so the log shows only that one came.
    Log::InfoYellow("Get WXCode : ***");
    platform::Runtime::Slot<WXState>().Code = code;
}

const std::optional<std::string>& WXHelper::Code() {
    return platform::Runtime::Slot<WXState>().Code;
}

float WXHelper::GetPadding() {
    return platform::Runtime::Slot<WXState>().padding;
}

void WXHelper::GetSystem() {
    Log::InfoYellow("*** GetSystemInfo ***");
}

}  // namespace Game
