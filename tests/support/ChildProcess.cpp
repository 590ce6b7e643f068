/*
 * Runs a program in a forked child whose output and error output go to two files in a temporary
 * folder, which the parent can read while the child still runs. Waiting, polling and terminating
 * all go through Reap, which collects the exit status once and keeps it in m_exitCode.
 */
#include "support/ChildProcess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/storage/Files.h"

namespace support {

namespace {

void Redirect(int stream, const char* file) {
    // O_CLOEXEC closes the opened descriptor at the exec, while the copy that dup2 puts at
    // `stream` does not inherit the flag and stays open.
    dup2(open(file, O_WRONLY | O_CLOEXEC), stream);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command) {
    // Nothing may be allocated between the fork and the exec.
    const std::string output = m_folder.Path() / "stdout";
    const std::string errorOutput = m_folder.Path() / "stderr";
    // Both files must exist before the fork, since Redirect opens them without O_CREAT.
    WriteFile(output, "");
    WriteFile(errorOutput, "");
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    m_pid = fork();
    if (m_pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (m_pid > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    Redirect(STDOUT_FILENO, output.c_str());
    Redirect(STDERR_FILENO, errorOutput.c_str());
    execvp(arguments[0], arguments.data());
    _exit(127);
}

ChildProcess::~ChildProcess() {
    Terminate();
}

int ChildProcess::Wait() {
    // With options of 0, Reap returns false only when a signal interrupted the wait, so the loop
    // just waits again.
    while (!Reap(0)) {
    }
    return *m_exitCode;
}

bool ChildProcess::HasEnded() {
    return Reap(WNOHANG);
}

bool ChildProcess::Reap(int options) {
    if (m_exitCode) return true;
    int status = 0;
    // Still running is 0. Other than a signal, a failure is taken as an end: there is nothing to wait for.
    const pid_t reaped = waitpid(m_pid, &status, options);
    if (reaped == 0 || (reaped < 0 && errno == EINTR)) return false;
    // Exit code 3 stays 3, and an end by SIGTERM, which is 15, gives 128 + 15 = 143.
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return true;
}

bool ChildProcess::AwaitErrorOutput(std::string_view text) {
    const auto written = [&] { return ErrorOutput().find(text) != std::string::npos; };
    while (!written()) {
        // What it wrote before it ended is all there is.
        if (HasEnded()) return written();
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return true;
}

int ChildProcess::Terminate(int signal) {
    // Once the child is reaped, the system may give its id to another process, so no signal is
    // sent then.
    if (!m_exitCode) kill(m_pid, signal);
    return Wait();
}

std::string ChildProcess::Output() const {
    return platform::ReadFile(m_folder.Path() / "stdout");
}

std::string ChildProcess::ErrorOutput() const {
    return platform::ReadFile(m_folder.Path() / "stderr");
}

}  // namespace support
