// Changing a division file while other programs may change it too: the lock every
// read-change-save holds for its whole cycle, and what a window remembers of the file it opened
// so that its save can tell when the file changed meanwhile.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/division/division.h"
#include "core/division/outcome.h"
#include "core/division/translate.h"

inline constexpr char DivisionBusyText[] = QT_TRANSLATE_NOOP(
    "DivisionFile", "The division is being changed by another program; try again");
inline constexpr std::chrono::milliseconds DivisionLockWait{5000};

// The advisory lock of one division file, held while the object lives (or until Release). The
// lock is an flock on a hidden file beside the division, ".NAME.lock", which is never removed:
// a lock on the division itself would be lost when a save renames the new file over it. A
// symbolic link is locked as the file it leads to. Every program that changes a division
// (the command line, the window's save) takes it, so that their changes follow one another.
class DivisionLock {
  public:
    DivisionLock() = default;
    ~DivisionLock() { Release(); }
    DivisionLock(const DivisionLock&) = delete;
    DivisionLock& operator=(const DivisionLock&) = delete;

    // Takes the lock, waiting up to `wait` while another program holds it; DivisionBusyText
    // after that, or the I/O error text when the lock file cannot be opened or made.
    Outcome Acquire(const std::string& divisionPath,
                    std::chrono::milliseconds wait = DivisionLockWait);
    void Release();
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

// The lock file of a division: ".NAME.lock" beside the file (beside the file a symbolic link
// leads to).
std::string DivisionLockPath(const std::string& divisionPath);

// A division file as it was read: whether it was there, its size, the time of its last change
// and a hash of its bytes.
struct DivisionFileStamp {
    bool Exists = false;
    std::uint64_t Size = 0;
    std::int64_t Modified = 0;  // nanoseconds since 1970
    std::uint64_t Hash = 0;

    // True when the file holds other bytes (or is gone, or has come back).
    bool ContentDiffers(const DivisionFileStamp& other) const {
        return Exists != other.Exists || Size != other.Size || Hash != other.Hash;
    }
};

// Loads the division as LoadDivision does and stamps the bytes it read; version is the
// format version the file had (1 to 4).
Outcome LoadDivisionFile(const std::string& path, Division& into, DivisionFileStamp& stamp,
                         bool* wasVersion1 = nullptr, int* version = nullptr);
// The stamp of the file as it is now; Exists is false when there is no file. Fails with the
// I/O error text when the file is there but cannot be read.
Outcome StampDivisionFile(const std::string& path, DivisionFileStamp& stamp);

// The question asked before a save replaces a file that another program changed since it was
// opened: what changed, and the three answers (Yes overwrites, No saves under another name,
// Cancel goes back). fileName as shown.
std::string FileChangedQuestion(const std::string& fileName, const DivisionFileStamp& opened,
                                const DivisionFileStamp& now);
