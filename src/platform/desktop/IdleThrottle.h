#pragma once

namespace platform {

// Keeps a game that nobody follows closely from heating the machine. Without a graphics card, sixty pictures
// a second take more than a whole core. Where leaving pictures out loses the player nothing, in a window
// that is hidden or without focus, or on a screen left alone for a while where nothing moves but decoration,
// costly pictures are left out; those that a small share of a core pays for are all drawn. A window that
// can be seen still shows so many that what moves looks like motion. While a window with focus shows play
// (see `PlayOnScreen`), every picture is drawn, however long the player has kept their hands still. The
// frames themselves go on as ever. All times are in seconds.
class IdleThrottle {
public:
    static constexpr double kIdleAfter = 20;
    static constexpr double kCoreShare = 0.25;
    // Every second frame at sixty a second, evenly spaced.
    static constexpr double kLeastPictureRate = 30;

    // What the player can see of the window in a frame.
    struct Sight {
        bool IsShown = true;
        bool HasFocus = true;
        bool FollowsPlay = false;
    };

    void NoteActivity() { m_quietFor = 0; }

    // To be asked once a frame, with the time that has passed and the processor time used since the last.
    bool ShouldDraw(double elapsed, double processorTime, const Sight& sight);

private:
    double m_quietFor = 0;
    double m_sincePicture = 0;
    // Processor time used beyond the share.
    double m_debt = 0;
};

}  // namespace platform
