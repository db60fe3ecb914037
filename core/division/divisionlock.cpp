#include "core/division/divisionlock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string_view>
#include <thread>

#include "core/division/dates.h"
#include "core/division/ioerror.h"
#include "core/division/translate.h"

namespace {

Outcome Failed(int error) {
    return Outcome::Failure(IoErrorText(error));
}

// FNV-1a, 64 bits.
std::uint64_t HashOf(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Opens the lock file, making it when it is not there yet. A new lock file can be opened by
// everyone who may read the folder (the lock needs no more than reading), and one made by root
// beside a user's division is given to the division's owner.
int OpenLockFile(const std::string& lockPath, const std::string& divisionPath) {
    const int flags = O_RDONLY | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(lockPath.c_str(), flags | O_CREAT | O_EXCL, 0644);
    if (fd >= 0) {
        (void)::fchmod(fd, 0644);  // whatever the umask
        struct stat st {};
        if (::stat(divisionPath.c_str(), &st) == 0) (void)::fchown(fd, st.st_uid, st.st_gid);
        return fd;
    }
    if (errno != EEXIST) return -1;
    return ::open(lockPath.c_str(), flags);
}

// True when fd is still the file at lockPath (nobody removed or replaced it meanwhile).
bool StillInPlace(int fd, const std::string& lockPath) {
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::stat(lockPath.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

std::string TimeText(std::int64_t nanoseconds) {
    const time_t seconds = static_cast<time_t>(nanoseconds / 1000000000);
    tm local{};
    if (!::localtime_r(&seconds, &local)) return "?";
    const std::optional<double> day =
        TryEncodeDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return (day ? DayToText(*day) + " " : std::string()) + clock;
}

std::string SizeAndTime(const DivisionFileStamp& s) {
    return Texts::Fill(Texts::translate("DivisionFile", "%1 bytes, last changed %2"),
                       {std::to_string(s.Size), TimeText(s.Modified)});
}

}  // namespace

std::string DivisionLockPath(const std::string& divisionPath) {
    std::string target = divisionPath;
    struct stat st {};
    if (::lstat(divisionPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        std::unique_ptr<char, decltype(&std::free)> resolved(
            ::realpath(divisionPath.c_str(), nullptr), &std::free);
        if (resolved) target = resolved.get();
    }
    const size_t slash = target.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return target.substr(0, nameStart) + "." + target.substr(nameStart) + ".lock";
}

Outcome DivisionLock::Acquire(const std::string& divisionPath, std::chrono::milliseconds wait) {
    Release();
    if (divisionPath.empty()) return Failed(ENOENT);
    const std::string lockPath = DivisionLockPath(divisionPath);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // Short, uneven pauses between tries, so that waiting programs take turns.
    std::minstd_rand random(static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<int> pause(200, 2000);  // microseconds
    while (true) {
        const int fd = OpenLockFile(lockPath, divisionPath);
        if (fd < 0) return Failed(errno);
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (StillInPlace(fd, lockPath)) {
                fd_ = fd;
                return Outcome::Success();
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) return Failed(error);
        if (std::chrono::steady_clock::now() >= deadline)
            return Outcome::Failure(Texts::translate("DivisionFile", DivisionBusyText));
        std::this_thread::sleep_for(std::chrono::microseconds(pause(random)));
    }
}

void DivisionLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only descriptor releases the lock
    fd_ = -1;
}

Outcome LoadDivisionFile(const std::string& path, Division& into, DivisionFileStamp& stamp,
                         bool* wasVersion1, int* version) {
    std::string bytes;
    FileSeen seen;
    if (Outcome o = ReadDivisionFile(path, bytes, &seen); !o) return o;
    if (Outcome o = DecodeDivision(bytes, into, wasVersion1); !o) return o;
    stamp = {true, seen.Size, seen.Modified, HashOf(bytes)};
    if (version) *version = static_cast<unsigned char>(bytes[6]);
    return Outcome::Success();
}

Outcome StampDivisionFile(const std::string& path, DivisionFileStamp& stamp) {
    std::string bytes;
    FileSeen seen;
    if (Outcome o = ReadDivisionFile(path, bytes, &seen); !o) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 && errno == ENOENT) {
            stamp = {};
            return Outcome::Success();
        }
        return o;
    }
    stamp = {true, seen.Size, seen.Modified, HashOf(bytes)};
    return Outcome::Success();
}

std::string FileChangedQuestion(const std::string& fileName, const DivisionFileStamp& opened,
                                const DivisionFileStamp& now) {
    if (!now.Exists)
        return Texts::Fill(Texts::translate("DivisionFile",
                                            "%1 was removed or renamed by another program after "
                                            "you opened it.\n\nYes saves your division there "
                                            "again, No saves it under another name, Cancel goes "
                                            "back to it."),
                           {fileName});
    const std::string was = SizeAndTime(opened), is = SizeAndTime(now);
    if (was == is)
        return Texts::Fill(Texts::translate("DivisionFile",
                                            "%1 was changed by another program after you opened "
                                            "it: its content is different at the same size and "
                                            "time (%2).\n\nYes replaces it with your division, No "
                                            "saves your division under another name, Cancel goes "
                                            "back to it."),
                           {fileName, is});
    return Texts::Fill(Texts::translate("DivisionFile",
                                        "%1 was changed by another program after you opened it: "
                                        "it was %2; it is now %3.\n\nYes replaces it with your "
                                        "division, No saves your division under another name, "
                                        "Cancel goes back to it."),
                       {fileName, was, is});
}
