#include "engine/resources/diagnostics/MyLog.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/diagnostics/GM.h"
#include "platform/core/Process.h"
#include "platform/core/Runtime.h"
#include "platform/core/StackTrace.h"
#include "platform/core/WallClock.h"
#include "platform/core/text/Ascii.h"
#include "platform/core/text/NumberText.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/ui/immediate/Gui.h"

namespace Kesmer {

using namespace platform;

namespace {

constexpr std::size_t kSavedErrors = 10;
constexpr double kMeasuringSeconds = 0.5;

struct LiveWindow {
    Ref<MyLog> instance;
};

Ref<MyLog>& Instance() {
    return Runtime::Slot<LiveWindow>().instance;
}

int KindOf(LogLevel level) {
    if (level == LogLevel::Info) return LogInfo::kLog;
    if (level == LogLevel::Warning) return LogInfo::kWarning;
    return level == LogLevel::Error ? LogInfo::kError : LogInfo::kException;
}

std::string _GetLogPath(int version) {
    return fmt::format("Log/{}", version);
}

// At most `kLongestText` bytes of the text, cut where a character begins.
std::string Shortened(std::string text) {
    if (text.size() <= MyLog::kLongestText) return text;
    std::size_t end = MyLog::kLongestText;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

std::vector<LogInfo> Listed(const std::deque<LogInfo>& infos) {
    return {infos.begin(), infos.end()};
}

std::string TimeText(const LocalTime& time) {
    return fmt::format("{:02}月{:02}日-{:02}:{:02}:{:02}", time.Month, time.Day, time.Hour, time.Minute,
                       time.Second);
}

}  // namespace

Ref<MyLog> MyLog::SetLog(MyLogType type) {
    Ref<MyLog> window = Instance();
    if (!window) {
        const Ref<SceneObject> object = SceneObject::Create("MyLog");
        object->KeepAcrossScenes();
        window = object->AddComponent<MyLog>();
    }
    window->mLogType = type;
    return window;
}

void MyLog::CloseLog() {
    const Ref<MyLog> window = std::exchange(Instance(), nullptr);
    if (!window) return;
    Log::Feed().RemoveAllOf(*window);
    window->Object().Destroy();
}

void MyLog::KeepLog() {
    if (!Instance()) return;
    const LocalTime now = WallClock::LocalNow();
    LogFile file;
    file.ReadFile(
        fmt::format("Log/{:02}{:02}{:02}{:02}{:02}", now.Month, now.Day, now.Hour, now.Minute, now.Second));
    file.version = 0;
    file.time = TimeText(now);
    file.mAllLog = Listed(Instance()->AllLog().mLogInfos);
    file.SaveFile();
}

void MyLog::ShowListLog(int index) {
    m_selected = &mLogBufs.at(index);
    mDetailInfo.reset();
    mPauseLogInfo.reset();
    mhSbarValue = mhSbarSize = mScrollPosition = 0;
}

void MyLog::OnWake() {
    if (Instance()) return;
    Instance() = this;
    mDateTime = WallClock::StopwatchSeconds();

    const int pitch = std::min(Screen::Width(), Screen::Height()) / 13;
    const int buttonHeight = pitch * 4 / 5;
    const int buttonWidth = std::max(Screen::Width(), Screen::Height()) / 8;
    mBtHight = static_cast<float>(pitch);
    mBtRealHight = static_cast<float>(buttonHeight);
    mBtWidget = static_cast<float>(buttonWidth);
    mButtonDp = Screen::Height() > Screen::Width() ? 0.5f : 1;
    windowRect = {5, 5, mBtWidget + 10, mBtRealHight * 3 + 60};
    windowGMRect = {Screen::Size().x - mBtWidget - 15, mBtHight * 3 + 15, mBtWidget + 10, mBtRealHight * 5};

    RegLog(kAllTab, "所有日志", GetColor(LogInfo::kLog));
    RegLog(kWarningTab, "警告日志", GetColor(LogInfo::kWarning));
    RegLog(kErrorTab, "错误日志", GetColor(LogInfo::kError));
    Log::Feed().Add({this, &MyLog::_OnDebugLogCallbackHandler});
    Gui::Pass().Add({this, &MyLog::OnGUI});
    GM::GMPlay();
}

Color MyLog::GetColor(int logType) {
    if (logType == LogInfo::kError || logType == LogInfo::kException) return {1, 0, 0, 1};
    return logType == LogInfo::kWarning ? Color{1, 0.92156863f, 0.015686275f, 1} : Color{};
}

void MyLog::RegLog(int index, std::string keyName, Color color) {
    const Rect tab{10, static_cast<float>(index) * mBtHight + 10, mBtWidget, mBtRealHight};
    mLogBufs.at(index) = {std::move(keyName), tab, color, {}};
}

void MyLog::LogUnit::Keep(LogInfo info) {
    info.logName = Shortened(std::move(info.logName));
    info.logStack = Shortened(std::move(info.logStack));
    mLogInfos.push_back(std::move(info));
    if (mLogInfos.size() <= kKeptEntries) return;
    mLogInfos.pop_front();
    ++mDropped;
}

void MyLog::LogUnit::Clear() {
    mLogInfos.clear();
    mDropped = 0;
}

void MyLog::_OnDebugLogCallbackHandler(const LogMessage& message) {
    const LogInfo info{Shortened(message.Text), Shortened(StackTraceOfLogMessage()), KindOf(message.Level)};
    AllLog().Keep(info);
    if (info.logType == LogInfo::kWarning) WarningLog().Keep(info);
    if (!info.IsError()) return;

    ErrorLog().Keep(info);
    if (mLogType == MyLogType::LT_Hide) {
        mDetailInfo = info;
        mLogType = MyLogType::LT_Normal;
        mIsScale = false;
    }
    SaveError(info);
}

void MyLog::SaveError(const LogInfo& error) {
    if (!mLogVersion) {
        mLogVersion.emplace().ReadFile();
        ++mLogVersion->version;
        mLogFile.ReadFile(_GetLogPath(mLogVersion->version));
        mLogFile.version = mLogVersion->version;
        mLogFile.time = TimeText(WallClock::LocalNow());
        mLogFile.firstError.clear();
        mLogVersion->SaveFile();
    }
    if (mLogFile.firstError.size() >= kSavedErrors) return;
    mLogFile.firstError.push_back(error);
    mLogFile.mAllLog = Listed(AllLog().mLogInfos);
    mLogFile.SaveFile();
}

void MyLog::ClearLists() {
    for (LogUnit& tab : mLogBufs) tab.Clear();
}

void MyLog::OnUpdate() {
    ScrollViewEvent();
    ShowFps();
}

void MyLog::ScrollViewEvent() {
    if (Input::PointerWentUp()) mIsLock = false;
    if (!Input::PointerHeld()) return;

    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerWentDown()) {
        mIsLock = true;
        mMousePos = pointer;
    }
    if (!mIsLock) return;

    const bool isInList = pointer.x > mBtWidget + 20 && pointer.x < mBtWidget * 5.5f * mButtonDp + 20 &&
                          pointer.y > mBtHight + 10 && pointer.y < mBtHight * 11 / mButtonDp + 10;
    if (isInList && (m_selected || mDetailInfo)) {
        const float rise = pointer.y - mMousePos.y;
        mhSbarValue = std::max(mhSbarValue + rise / (mBtHight * 10), 0.0f);
        mScrollPosition = std::max(mScrollPosition + rise, 0.0f);
    }
    mMousePos = pointer;
}

void MyLog::ShowFps() {
    ++mFrames;
    const double now = WallClock::StopwatchSeconds();
    const double elapsed = now - mDateTime;
    if (elapsed <= kMeasuringSeconds) return;

    const double processorSeconds = Process::ProcessorSeconds();
    const double load = (processorSeconds - mPrevCpuTime) / elapsed / Process::ProcessorCount();
    const float megabytes = static_cast<float>(Process::WorkingSet()) / 1048576;
    mGuiFPSTex = "FPS: " + NumberText::WriteFixed(mFrames / elapsed, 2);
    mGuiMoTex = "内存: " + NumberText::WriteFixed(megabytes, 2) + "M";
    mGuiCPUTex = "CPU: " + NumberText::WriteFixed(std::trunc(std::clamp(load * 100, 0.0, 100.0)), 2) + "%";
    mPrevCpuTime = processorSeconds;
    mDateTime = now;
    mFrames = 0;
}

void MyLog::RunInput() {
    if (GM::ResetGM(GM::GMKEY + mInputeText, kLongestCommand) == GM::GMResult::GM_Success) {
        mLastGMText = std::exchange(mInputeText, "");
        return;
    }
    const std::string input = ToLower(mInputeText);
    if (input == "gm") {
        ToggleCommandList();
    } else if (input == "log") {
        ListVersions();
    } else if (input.find("log") != std::string::npos) {
        LoadVersion(NumberText::ParseInt(input.substr(4)).value_or(0));
    }
}

void MyLog::ToggleCommandList() {
    if (!mGMShowText.empty()) {
        mGMShowText.clear();
        mInputeText.clear();
        return;
    }
    mGMShowText = "GM指令大全:\nlog/版本号\n";
    for (const auto& [key, description] : GM::GetShow())
        mGMShowText += fmt::format("{}:{}\n", key, description);
}

// 0 stands for the latest.
void MyLog::LoadVersion(int number) {
    LogFile& file = mIsShowLogVersion.emplace();
    if (!file.ReadFile(_GetLogPath(number == 0 ? LogVersion::Stored() : number))) return;
    ClearLists();
    for (LogInfo& info : file.mAllLog) AllLog().Keep(std::move(info));
    for (LogInfo& info : file.firstError) ErrorLog().Keep(std::move(info));
    // Only its version and time stay on show.
    file.mAllLog.clear();
    file.firstError.clear();
}

void MyLog::ListVersions() {
    ClearLists();
    const int latest = LogVersion::Stored();
    for (int number = latest; number > 0; --number) {
        LogFile file;
        if (!file.ReadFile(_GetLogPath(number)) || file.firstError.empty()) continue;
        ErrorLog().Keep({fmt::format("version:{}报错:{}", file.version, file.time),
                         file.firstError.front().logStack, LogInfo::kError});
    }
    LogFile& listing = mIsShowLogVersion.emplace();
    listing.time = "版本日志";
    listing.version = latest;
    ShowListLog(kErrorTab);
}

}  // namespace Kesmer
