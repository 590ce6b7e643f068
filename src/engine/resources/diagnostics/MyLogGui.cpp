// The part of `MyLog` that draws it.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/resources/diagnostics/GM.h"
#include "engine/resources/diagnostics/MyLog.h"
#include "platform/render/Screen.h"
#include "platform/ui/immediate/Gui.h"

namespace Kesmer {

using namespace platform;

namespace {

// The 9 in ShowScrollbar is this number less one and has to change with it, or the bar no longer
// ends level with the last row.
constexpr int kRowsShown = 10;
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// One of that many equal parts, in whole pixels.
float Part(float length, float parts) {
    return std::trunc(length / parts);
}

// The colour goes back to the default, not to what the caller had set, so a caller that needs its
// own colour afterwards must set it again.
bool ColoredButton(Gui& gui, const Rect& area, std::string text, Color color) {
    gui.Look.ContentColor = color;
    const bool isPressed = gui.Button(area, std::move(text));
    gui.Look.ContentColor = {};
    return isPressed;
}

}  // namespace

// A button call both draws the button and reports its press, so drawing and input share this pass.
// The styles are set anew at its start because the methods called from here overwrite parts of
// Look and leave them changed.
void MyLog::OnGUI(Gui& gui) {
    gui.Look.Box.Align = Anchor::Left;
    gui.Look.Box.FontSize = gui.Look.Button.FontSize = gui.Look.TextField.FontSize = Part(mBtWidget, 7);
    gui.Look.Label.FontSize = Part(mBtWidget, 6);

    if (mLogType == MyLogType::LT_Hide) {
        ShowHide(gui);
    } else if (mIsScale) {
        windowRect = gui.Window(windowRect, "日志", {0, 0, mBtWidget, mBtRealHight * 2 + 20},
                                [&] { DoMyWindow(gui); });
    } else {
        OnGUIEx(gui);
        // While a version notice is up, the GM window and its output panel are left out; pressing
        // the notice in ShowVirsion brings them back.
        if (!mIsShowLogVersion) {
            windowGMRect =
                gui.Window(windowGMRect, "GM窗口", {0, 0, mBtWidget, mBtRealHight}, [&] { DoGMWindow(gui); });
            ShowGM(gui);
        }
    }
    ShowVirsion(gui);
}

void MyLog::ShowHide(Gui& gui) const {
    const float side = std::min(mBtRealHight, mBtWidget);
    gui.Look.Box = {.FontSize = Part(side, 3)};
    gui.Box({5, 5, side / 2.5f, side / 2.5f}, "F");
}

void MyLog::DoMyWindow(Gui& gui) {
    gui.Box({5, 20, mBtWidget, mBtRealHight}, mGuiFPSTex);
    float left = 5;
    for (const LogUnit& tab : mLogBufs) {
        gui.Look.ContentColor = tab.color;
        // Dropped entries count as well: 500 kept and 20 dropped show as (520), and 7 in total as
        // (07).
        gui.Label({left, mBtHight + 20, mBtWidget, mBtRealHight},
                  fmt::format("({:02})", tab.mLogInfos.size() + tab.mDropped));
        left += Part(mBtWidget, 3);
    }
    gui.Look.ContentColor = {};

    const float half = Part(mBtWidget, 2);
    if (gui.Button({5, 2 * mBtHight + 20, half, mBtRealHight}, "关闭")) CloseLog();
    if (gui.Button({half + 5, 2 * mBtHight + 20, half, mBtRealHight}, "展开")) mIsScale = false;
}

void MyLog::OnGUIEx(Gui& gui) {
    Rect meter{Screen::Size().x - mBtWidget - 10, 10, mBtWidget, mBtRealHight};
    for (const std::string* text : {&mGuiFPSTex, &mGuiCPUTex, &mGuiMoTex}) {
        gui.Box(meter, *text);
        meter.y += mBtHight;
    }
    if (gui.Button({10, 3 * mBtHight + 10, mBtWidget, mBtRealHight}, "收起(↑↑)")) mIsScale = true;
    for (int index = 0; index < std::ssize(mLogBufs); ++index) {
        const LogUnit& tab = mLogBufs.at(index);
        const std::string dropped = tab.mDropped ? fmt::format(" 已略去{}条", tab.mDropped) : "";
        const std::string caption = fmt::format("{}({}{})", tab.keyName, tab.mLogInfos.size(), dropped);
        if (ColoredButton(gui, tab.mRect, caption, tab.color)) ShowListLog(index);
    }

    if (mDetailInfo) {
        ShowDetail(gui);
    } else if (m_selected) {
        ShowList(gui);
    }
}

void MyLog::ShowDetail(Gui& gui) {
    Rect area = ListRow(0);
    area.height = mBtHight * kRowsShown;
    gui.Box(area, "");

    const std::string text =
        "打印信息: \n" + mDetailInfo->logName + "\n\n堆栈信息:\n" + mDetailInfo->logStack;
    const float width = area.width - Gui::kScrollbarWidth;
    const Rect page{0, 0, width, gui.LabelHeight(text, width)};
    const Color color = gui.Look.ContentColor = GetColor(mDetailInfo->logType);
    mScrollPosition = gui.ScrollView(area, mScrollPosition, page.height, [&] { gui.Label(page, text); });
    // ColoredButton also takes back the colour set above for the label. The reset has to come
    // last, since the text and the name are read from mDetailInfo up to here.
    if (ColoredButton(gui, ListRow(-1), mDetailInfo->logName, color)) mDetailInfo.reset();
}

void MyLog::ShowList(Gui& gui) {
    // While paused, this refers to the snapshot, which the buttons below can destroy, so it must
    // not be read after them.
    const std::deque<LogInfo>& rows = mPauseLogInfo ? *mPauseLogInfo : m_selected->mLogInfos;
    const int count = static_cast<int>(rows.size());
    const int first = FirstRowShown(count);
    for (int row = 0; row < std::min(count, kRowsShown); ++row) {
        const LogInfo& info = rows.at(first + row);
        if (ColoredButton(gui, ListRow(row), info.logName, GetColor(info.logType))) mDetailInfo = info;
    }
    // After the rows, because on an upright screen it lies over their ends.
    if (count > kRowsShown) ShowScrollbar(gui, count);

    Rect button{mBtWidget + 20, 10, mButtonDp * 2 * mBtWidget, mBtRealHight};
    if (mPauseLogInfo) {
        if (ColoredButton(gui, button, "开启日志", kBlue)) mPauseLogInfo.reset();
    } else if (gui.Button(button, "暂停日志")) {
        mPauseLogInfo = m_selected->mLogInfos;
    }
    button.x += button.width + 20;
    if (ColoredButton(gui, button, "清空日志", kRed)) {
        m_selected->Clear();
        // A snapshot left in place would go on showing the entries just cleared.
        mPauseLogInfo.reset();
    }
}

// mhSbarValue is the share of the list that lies above the first row shown. With 25 entries the
// bar ends at 0.6, and 25 * 0.6 + 0.05, capped at 25 - 10, gives 15, so rows 15 to 24 are in view.
// With 7 entries the cap is 0.
int MyLog::FirstRowShown(int count) const {
    // Without it, rounding could keep the last row out of reach.
    constexpr float kSlack = 0.05f;
    const float scrolled = static_cast<float>(count) * mhSbarValue + kSlack;
    return static_cast<int>(std::min(scrolled, static_cast<float>(std::max(count - kRowsShown, 0))));
}

// A list that has grown keeps its place: the thumb stays as far along the bar as it was.
void MyLog::ShowScrollbar(Gui& gui, int count) {
    const float size = static_cast<float>(kRowsShown) / static_cast<float>(count);
    const Rect bar{std::trunc(mBtWidget * 5.5f * mButtonDp) + 35, mBtHight + 10, Part(mBtWidget, 4),
                   mBtRealHight + 9 * mBtHight};
    // The value runs from 0 to 1 - size, so it is rescaled when the size changes. Halfway through
    // 20 entries it is 0.25 of 0.5; at 40 entries it becomes 0.25 * 0.75 / 0.5 = 0.375 of 0.75,
    // again halfway. The count must exceed kRowsShown, so that the size kept for the next division
    // stays below 1.
    mhSbarValue = gui.VerticalScrollbar(bar, mhSbarValue * ((1 - size) / (1 - mhSbarSize)), size);
    mhSbarSize = size;
}

void MyLog::DoGMWindow(Gui& gui) {
    gui.Look.Label.FontSize = gui.Look.Button.FontSize;
    gui.Label({5, mBtHight * 0.4f, mBtWidget, mBtRealHight}, "输入指令:");
    const Rect last{5, mBtHight, mBtWidget, mBtRealHight};
    if (mLastGMText.empty()) {
        gui.Label(last, "examples:gm");
    } else if (gui.Button(last, mLastGMText)) {
        GM::ResetGM(GM::GMKEY + mLastGMText, kLongestCommand);
    }
    mInputeText = gui.TextField({5, 2 * mBtHight, mBtWidget, mBtRealHight}, mInputeText);
    const Rect confirm{Part(mBtWidget, 2) / 2.7f + 5, 3 * mBtHight, mBtWidget / 1.5f, mBtRealHight};
    // The button is called before the text is tested, since the other order would leave it undrawn
    // while the field is empty.
    if (gui.Button(confirm, "确定") && !mInputeText.empty()) RunInput();
}

void MyLog::ShowGM(Gui& gui) const {
    if (mGMShowText.empty()) return;
    gui.Look.Box.Align = Anchor::TopLeft;
    const float line = std::trunc(gui.Look.Box.FontSize * 1.3f);
    const float width = windowGMRect.width + 5 * line;
    const auto lines = static_cast<float>(GM::GetShow().size() + 2);
    gui.Box({windowGMRect.x - width - 20, windowGMRect.y, width, line * lines}, mGMShowText);
}

void MyLog::ShowVirsion(Gui& gui) {
    if (!mIsShowLogVersion) return;
    gui.Look.Button.FontSize = Part(mBtWidget, 10);
    const std::string caption =
        fmt::format("{}\n错误 Version:{}", mIsShowLogVersion->time, mIsShowLogVersion->version);
    if (gui.Button({5, Screen::Size().y - mBtRealHight - 10, mBtWidget, mBtRealHight}, caption)) {
        ClearLists();
        mIsShowLogVersion.reset();
    }
}

// Row -1 lies above the list.
Rect MyLog::ListRow(int row) const {
    // With mBtHight at 50, row -1 starts at 10, level with the pause and clear buttons, row 0 at
    // 60 and row 3 at 210.
    return {mBtWidget + 20, static_cast<float>(row + 1) * mBtHight + 10,
            std::trunc(mBtWidget * 4.5f * mButtonDp), mBtRealHight};
}

}  // namespace Kesmer
