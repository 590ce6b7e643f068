#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/diagnostics/LogRecords.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"

namespace platform {
class Gui;
}

namespace Kesmer {

// The in-game log window. It captures the log, shows it beside the frame rate and the program's use of the
// machine, and takes debug commands. A run with errors leaves a numbered log file, written at each of its
// first ten; "log" in the command window lists those files and "log/<number>" loads one.
//
// Each list keeps only its newest `kKeptEntries` messages, each cut to `kLongestText` bytes of text and as
// many of stack trace, and counts those it let go: a flood of errors cannot make the window hold more.
class MyLog : public platform::Component {
public:
    using LogInfo = Kesmer::LogInfo;
    using LogVersion = Kesmer::LogVersion;
    using LogFile = Kesmer::LogFile;

    enum class MyLogType {
        LT_Normal,
        // Only a small marker shows, until an error opens the window.
        LT_Hide,
    };

    // Makes the window, which then lasts across scenes, unless it exists.
    static platform::Ref<MyLog> SetLog(MyLogType type);
    static void CloseLog();
    // Saves the whole log so far in a file named after the present time.
    static void KeepLog();

    static constexpr std::size_t kKeptEntries = 1000;
    static constexpr std::size_t kLongestText = 4096;

    // 0 is every message, 1 the warnings and 2 the errors.
    void ShowListLog(int index);

protected:
    void OnWake() override;

private:
    // One list and its tab.
    struct LogUnit {
        std::string keyName;
        platform::Rect mRect;
        platform::Color color;
        std::deque<LogInfo> mLogInfos;
        // How many older messages the list has let go.
        std::size_t mDropped = 0;

        // Appends the message, and lets the oldest go past the bound.
        void Keep(LogInfo info);
        void Clear();
    };

    static constexpr int kAllTab = 0;
    static constexpr int kWarningTab = 1;
    static constexpr int kErrorTab = 2;
    static constexpr int kLongestCommand = 99999;

    static platform::Color GetColor(int logType);

    LogUnit& AllLog() { return mLogBufs[kAllTab]; }
    LogUnit& WarningLog() { return mLogBufs[kWarningTab]; }
    LogUnit& ErrorLog() { return mLogBufs[kErrorTab]; }

    void RegLog(int index, std::string keyName, platform::Color color);
    void _OnDebugLogCallbackHandler(const platform::LogMessage& message);
    void SaveError(const LogInfo& error);
    void ClearLists();

    void OnUpdate() override;
    void ScrollViewEvent();
    void ShowFps();

    void RunInput();
    void ToggleCommandList();
    void LoadVersion(int number);
    void ListVersions();

    // The drawing, in MyLogGui.cpp.
    void OnGUI(platform::Gui& gui);
    void ShowHide(platform::Gui& gui) const;
    void DoMyWindow(platform::Gui& gui);
    void OnGUIEx(platform::Gui& gui);
    void ShowDetail(platform::Gui& gui);
    void ShowList(platform::Gui& gui);
    int FirstRowShown(int count) const;
    void ShowScrollbar(platform::Gui& gui, int count);
    void DoGMWindow(platform::Gui& gui);
    void ShowGM(platform::Gui& gui) const;
    void ShowVirsion(platform::Gui& gui);
    platform::Rect ListRow(int row) const;

    // In whole pixels: the pitch of the rows, the height of a button and its width.
    float mBtHight = 30;
    float mBtRealHight = 25;
    float mBtWidget = 100;
    // Narrows the list on an upright screen.
    float mButtonDp = 1;
    platform::Rect windowRect{20, 20, 150, 100};
    platform::Rect windowGMRect{20, 20, 150, 100};

    std::array<LogUnit, 3> mLogBufs;
    MyLogType mLogType = MyLogType::LT_Normal;
    // Whether the window is collapsed.
    bool mIsScale = true;
    LogUnit* m_selected = nullptr;
    std::optional<LogInfo> mDetailInfo;
    std::optional<std::deque<LogInfo>> mPauseLogInfo;
    float mhSbarValue = 0;
    float mhSbarSize = 0;
    float mScrollPosition = 0;
    platform::Vec2 mMousePos{0};
    bool mIsLock = false;

    std::string mInputeText = "gm";
    std::string mLastGMText;
    std::string mGMShowText;

    // Made at the run's first error.
    std::optional<LogVersion> mLogVersion;
    LogFile mLogFile;
    // The earlier run that is on show.
    std::optional<LogFile> mIsShowLogVersion;

    float mFrames = 1;
    double mDateTime = 0;
    double mPrevCpuTime = 0;
    std::string mGuiFPSTex;
    std::string mGuiCPUTex;
    std::string mGuiMoTex;
};

}  // namespace Kesmer
