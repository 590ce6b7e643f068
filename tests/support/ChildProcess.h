#pragma once

#include <optional>
#include <string>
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
    // Asks it to end, with SIGTERM, and waits.
    int Terminate();

    // What it has written so far.
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    TemporaryFolder m_folder;
    pid_t m_pid = 0;
    std::optional<int> m_exitCode;
};

}  // namespace support
