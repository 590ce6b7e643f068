#pragma once

#include <csignal>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "support/TemporaryFolder.h"

namespace support {

// A program that a test runs, with its output kept. It is ended with this object, or with the test program.
class ChildProcess {
public:
    // The program is looked for on the path. To change its environment, run it through `env`.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The exit code, or 128 plus the signal that ended it.
    int Wait();
    // Asks it to end, with the signal, and waits.
    int Terminate(int signal = SIGTERM);
    bool HasEnded();
    // Waits until the program has written the text to its error output, or has ended without doing so.
    // Only the test program's own time limit stops the wait, since a busy machine can slow a start a lot.
    bool AwaitErrorOutput(std::string_view text);

    // What it has written so far.
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    // Takes the exit status if it has ended, or waits for it when `options` is 0.
    bool Reap(int options);

    TemporaryFolder m_folder;
    pid_t m_pid = 0;
    std::optional<int> m_exitCode;
};

}  // namespace support
