#pragma once

namespace platform {

// System libraries complain on standard error about every device that they try in vain. While this object
// lives, what is printed there is held back; it then goes to the log as information, where `--verbose` shows
// it, so that the player reads one clear message of ours instead.
class QuietProbe {
public:
    QuietProbe();
    ~QuietProbe();
    QuietProbe(const QuietProbe&) = delete;
    QuietProbe& operator=(const QuietProbe&) = delete;

private:
    // Each is negative when it could not be opened, and nothing is held back then.
    int m_errorOutput;
    int m_held;
};

}  // namespace platform
