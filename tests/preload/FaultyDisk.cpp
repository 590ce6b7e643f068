// A library to preload into a program, which then finds the disk under one folder failing. Unlike
// permissions and mounts, this works for root and without privileges. The environment sets it up:
//
//   FAULTY_DISK_FOLDER   the folder
//   FAULTY_DISK_FAULT    "full", "read-only", or a number N: the program is killed at its Nth step of writing
//
// Opening for writing, renaming and flushing are a step each, and so is every piece that is written.

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdlib>
#include <string>
#include <string_view>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Writes are cut short, as a system is free to do, so that a kill can fall in the middle of a file.
constexpr std::size_t kPiece = 100;

std::string_view Setting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string_view Fault() {
    return Setting("FAULTY_DISK_FAULT");
}

bool IsOnDisk(std::string_view path) {
    return path.starts_with(Setting("FAULTY_DISK_FOLDER"));
}

bool IsOnDisk(int descriptor) {
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(descriptor);
    return readlink(link.c_str(), path.data(), path.size() - 1) > 0 && IsOnDisk(path.data());
}

void TakeStep() {
    static int steps = 0;
    if (std::to_string(++steps) == Fault()) std::raise(SIGKILL);
}

int Fail(int error) {
    errno = error;
    return -1;
}

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" int open(const char* path, int flags, ...) {
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) != 0 ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    if ((flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0 && IsOnDisk(path)) {
        if (Fault() == "read-only") return Fail(EROFS);
        TakeStep();
    }
    return Real<int(const char*, int, ...)>("open")(path, flags, mode);
}

extern "C" ssize_t write(int descriptor, const void* bytes, std::size_t count) {
    if (IsOnDisk(descriptor)) {
        if (Fault() == "full" && lseek(descriptor, 0, SEEK_CUR) > 0) return Fail(ENOSPC);
        TakeStep();
        count = std::min(count, kPiece);
    }
    return Real<ssize_t(int, const void*, std::size_t)>("write")(descriptor, bytes, count);
}

extern "C" int fsync(int descriptor) {
    if (IsOnDisk(descriptor)) TakeStep();
    return Real<int(int)>("fsync")(descriptor);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    if (IsOnDisk(to)) {
        if (Fault() == "read-only") return Fail(EROFS);
        TakeStep();
    }
    return Real<int(const char*, const char*)>("rename")(from, to);
}
