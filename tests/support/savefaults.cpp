#include "savefaults.h"

#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <unistd.h>

#include <cstring>

namespace {

struct State {
    savefaults::Fault fault = savefaults::Fault::None;
    char folder[PATH_MAX] = {};
    std::size_t bytes = 0;
    std::size_t written = 0;
    int error = 0;
    int hits = 0;
};
State g;

template <class F>
F Real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

bool UnderFolder(const char* path) {
    return path && std::strncmp(path, g.folder, std::strlen(g.folder)) == 0;
}

// Whether the descriptor is a file below the folder.
bool Watched(int fd) {
    char link[64], path[PATH_MAX];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = ::readlink(link, path, sizeof path - 1);
    if (n <= 0) return false;
    path[n] = '\0';
    return UnderFolder(path);
}

}  // namespace

namespace savefaults {

void Arm(Fault fault, const std::string& folder, std::size_t bytes, int error) {
    g = State{};
    std::snprintf(g.folder, sizeof g.folder, "%s", folder.c_str());
    g.bytes = bytes;
    g.error = error;
    g.fault = fault;
}

void Disarm() {
    g.fault = Fault::None;
}

int Hits() {
    return g.hits;
}

}  // namespace savefaults

using savefaults::Fault;

extern "C" ssize_t write(int fd, const void* buffer, size_t count) {
    static auto real = Real<ssize_t (*)(int, const void*, size_t)>("write");
    if ((g.fault == Fault::DiskFull || g.fault == Fault::ShortWrite) && Watched(fd)) {
        if (g.fault == Fault::ShortWrite) {
            if (count > g.bytes) {
                ++g.hits;
                count = g.bytes;
            }
            return real(fd, buffer, count);
        }
        const std::size_t room = g.bytes - g.written;
        if (room == 0) {
            ++g.hits;
            errno = g.error;
            return -1;
        }
        if (count > room) count = room;
        const ssize_t n = real(fd, buffer, count);
        if (n > 0) g.written += static_cast<std::size_t>(n);
        return n;
    }
    return real(fd, buffer, count);
}

extern "C" int fsync(int fd) {
    static auto real = Real<int (*)(int)>("fsync");
    if (g.fault == Fault::Fsync && Watched(fd)) {
        ++g.hits;
        errno = g.error;
        return -1;
    }
    return real(fd);
}

extern "C" int close(int fd) {
    static auto real = Real<int (*)(int)>("close");
    if (g.fault == Fault::Close && Watched(fd)) {
        ++g.hits;
        real(fd);  // the descriptor is gone whatever close reports
        errno = g.error;
        return -1;
    }
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static auto real = Real<int (*)(const char*, const char*)>("rename");
    if (g.fault == Fault::Rename && UnderFolder(to)) {
        ++g.hits;
        errno = g.error;
        return -1;
    }
    return real(from, to);
}
