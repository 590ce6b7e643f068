#pragma once

namespace Kesmer {

// The kind of a window:
//
//                  its opening closes others   a close without a name closes it   takes part in focus
//     UI_NORMAL    yes                         yes                                yes
//     UI_TEMP      no                          yes                                yes
//     UI_SOLID     yes                         no                                 yes
//     UI_SOLF      no                          no                                 no
enum class UIWIND_TYPE { UI_NORMAL, UI_TEMP, UI_SOLID, UI_SOLF };

// What showing a window that is already open does.
enum class UIRefresh_Type {
    None,
    // Opens it again in place, through `openPool`.
    Refresh,
    // Opens another copy; the copies' handles end in a number.
    Overlying,
    // Closes it and opens a new one.
    Reset,
};

// The flags of a show. They act on the windows that the opening closes.
enum class WinShowType {
    WT_Normal = 0,
    // Closes none.
    WT_NoClose = 2,
    // Keeps them in the UI pool instead of releasing them.
    WT_Pool = 4,
    // Shows them again when the new window closes itself.
    WT_Back = 8,
    // After each release, closes the topmost normal window and shows it again.
    WT_Reset = 16,
};

constexpr WinShowType operator|(WinShowType left, WinShowType right) {
    return static_cast<WinShowType>(static_cast<int>(left) | static_cast<int>(right));
}

// The planes of the main canvas, lowest first. A template writes the lowest as -1, the others by name.
enum class LayerType {
    LT_Low = -1,
    LT_Down_Down,
    LT_Down_Scene,
    LT_Down_0,
    LT_Down_1,
    LT_Down_2,
    LT_Normal,
    LT_Up_0,
    LT_Up_1,
    LT_Up_2,
    LT_Up_Load,
    LT_Up_Up,
    LT_Hig,
};

}  // namespace Kesmer
