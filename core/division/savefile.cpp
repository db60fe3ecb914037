#include "core/division/savefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <memory>

#include "core/division/ioerror.h"
#include "core/division/translate.h"

namespace {

constexpr char TempInfix[] = ".tmp-";
constexpr size_t TempSuffixLength = 6;  // mkstemp's XXXXXX

Outcome Failed(int error) {
    if (error == EISDIR) return Outcome::Failure(IoText(TargetIsFolderText));
    return Outcome::Failure(IoErrorText(error));
}

// The directory part (without the final '/'; "." for a bare name) and the name part.
void SplitPath(const std::string& path, std::string& dir, std::string& name) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        dir = ".";
        name = path;
    } else {
        dir = slash == 0 ? "/" : path.substr(0, slash);
        name = path.substr(slash + 1);
    }
}

std::string Join(const std::string& dir, const std::string& name) {
    return dir == "/" ? "/" + name : dir + "/" + name;
}

bool WriteAll(int fd, std::string_view bytes, int& error) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Removes the temporary files of earlier saves of the same file that were cut off. A save holds
// an flock on its temporary file until it is renamed into place, so a file that can be locked
// belongs to no live save.
void RemoveLeftovers(const std::string& dir, const std::string& name) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    while (const dirent* entry = ::readdir(d)) {
        if (!IsTemporaryNameOf(entry->d_name, name)) continue;
        const std::string path = Join(dir, entry->d_name);
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlink(path.c_str());
        ::close(fd);
    }
    ::closedir(d);
}

// Creates the temporary file for a save of dir/name and locks it against the clean-up of
// other saves. The lock is on the open file, which fd and guard share, so it lasts until both
// are closed. -1 with errno set when the file cannot be made.
int CreateTemporary(const std::string& dir, const std::string& name, std::string& temp,
                    int& guard) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp = Join(dir, "." + name + TempInfix + std::string(TempSuffixLength, 'X'));
        const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
        if (fd < 0) return -1;
        guard = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
        struct stat st {};
        if (guard < 0 || ::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &st) != 0) {
            const int error = errno;
            if (guard >= 0) ::close(guard);
            ::close(fd);
            ::unlink(temp.c_str());
            errno = error;
            return -1;
        }
        // Another save's clean-up removed it between its creation and the lock: make another.
        if (st.st_nlink > 0) return fd;
        ::close(guard);
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

bool IsTemporaryNameOf(std::string_view entry, std::string_view targetName) {
    const size_t infix = sizeof TempInfix - 1;
    if (entry.size() != 1 + targetName.size() + infix + TempSuffixLength) return false;
    if (entry[0] != '.' || entry.substr(1, targetName.size()) != targetName) return false;
    if (entry.substr(1 + targetName.size(), infix) != TempInfix) return false;
    for (char c : entry.substr(entry.size() - TempSuffixLength)) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum) return false;
    }
    return true;
}

Outcome WriteFileSafely(const std::string& path, std::string_view bytes) {
    if (path.empty()) return Failed(ENOENT);
    std::string target = path;
    struct stat st {};
    bool exists = ::lstat(path.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return Failed(errno);
    if (exists && S_ISLNK(st.st_mode)) {
        // Write through the link: the link stays, the file it names is replaced.
        std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                             &std::free);
        if (!resolved) return Failed(errno);
        target = resolved.get();
        exists = ::stat(target.c_str(), &st) == 0;
        if (!exists) return Failed(errno);
    }
    if (exists && S_ISDIR(st.st_mode)) return Failed(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return Outcome::Failure(IoText(FileAccessDeniedText));
    // A file made read-only stays as it is, although the folder would allow replacing it.
    if (exists && ::access(target.c_str(), W_OK) != 0) return Failed(errno);
    // Replacing one name of a file with several would part it from the others.
    if (exists && st.st_nlink > 1) return Outcome::Failure(IoText(HardLinkedText));

    std::string dir, name;
    SplitPath(target, dir, name);
    if (name.empty()) return Failed(EISDIR);
    std::string temp;
    int guard = -1;
    const int fd = CreateTemporary(dir, name, temp, guard);
    if (fd < 0) return Failed(errno);

    int error = 0;
    auto abandon = [&](int e) {
        ::unlink(temp.c_str());
        ::close(guard);
        return Failed(e);
    };
    // The new file keeps the old one's owner and group where the user may give them (root
    // may; others keep at least a group they belong to), then its permissions; a new one gets
    // the usual 0666 less umask.
    mode_t mode;
    if (exists) {
        if (::fchown(fd, st.st_uid, st.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) {
        error = errno;
        ::close(fd);
        return abandon(error);
    }
    if (!WriteAll(fd, bytes, error) || (::fsync(fd) != 0 && (error = errno, true))) {
        ::close(fd);
        return abandon(error);
    }
    if (::close(fd) != 0) return abandon(errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return abandon(errno);
    ::close(guard);

    // Make the rename itself durable; the new content is in place whatever this says.
    if (const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    RemoveLeftovers(dir, name);
    return Outcome::Success();
}
