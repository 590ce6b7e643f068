#pragma once

namespace platform {

// Keeps a game that has been left alone from heating the machine. Without a graphics card, sixty pictures a
// second take more than a whole core; so once the player has been away for a while, only as many are drawn
// as a small share of a core pays for. The frames themselves go on as ever, and where pictures are cheap
// none is left out. All times are in seconds.
class IdleThrottle {
public:
    static constexpr double kIdleAfter = 20;
    static constexpr double kCoreShare = 0.25;
    static constexpr double kLongestGap = 0.5;

    void NoteActivity() { m_quietFor = 0; }

    // To be asked once a frame, with the time that has passed and the processor time used since the last.
    bool ShouldDraw(double elapsed, double processorTime);

private:
    double m_quietFor = 0;
    double m_sincePicture = 0;
    // Processor time used beyond the share.
    double m_debt = 0;
};

}  // namespace platform
