#include "engine/resources/diagnostics/GM.h"

#include <map>
#include <string_view>
#include <utility>

#include "engine/resources/diagnostics/MyLog.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/text/Utf8.h"

namespace Kesmer {

using namespace platform;

namespace {

struct Commands {
    std::map<std::string, GMCommand> mGMAction;
    tsl::ordered_map<std::string, std::string> mGMShow;
};

Commands& State() {
    return Runtime::Slot<Commands>();
}

int CountCharacters(std::string_view text) {
    int count = 0;
    for (; !text.empty(); TakeCodePoint(text)) ++count;
    return count;
}

bool ShowLog(const std::string&, const std::string&) {
    MyLog::SetLog(MyLog::MyLogType::LT_Normal);
    return true;
}

}  // namespace

void GM::RegisterGM(const std::string& key, GMCommand callEvent, const std::string& dec) {
    State().mGMAction[ToLower(key)] = std::move(callEvent);
    State().mGMShow[ToLower(key)] = dec;
}

GM::GMResult GM::ResetGM(const std::string& key, int maxSize) {
    const std::string_view prefix = GMKEY;
    const bool isLine = key.size() > prefix.size() && ToLower(key).starts_with(prefix);
    return isLine && CountCharacters(key) < maxSize ? Encrypt(key.substr(prefix.size())) : GMResult::GM_None;
}

GM::GMResult GM::Encrypt(const std::string& key) {
    const std::size_t slash = key.find('/');
    const std::string command = ToLower(key.substr(0, slash));
    const auto found = State().mGMAction.find(command);
    if (found == State().mGMAction.end() || !found->second) return GMResult::GM_Fail;

    // A copy, because a command may register its own key again.
    const GMCommand run = found->second;
    const std::string argument = slash == std::string::npos ? "" : key.substr(slash + 1);
    return run(command, argument) ? GMResult::GM_Success : GMResult::GM_Fail;
}

const tsl::ordered_map<std::string, std::string>& GM::GetShow() {
    return State().mGMShow;
}

void GM::GMPlay() {
    if (!State().mGMAction.empty()) return;
    RegisterGM("#log", &ShowLog, "显示日志系统");
    if (ZefraManager::Setup().Host) ZefraManager::GetDravel().SettingGM(&RegisterGM);
}

}  // namespace Kesmer
