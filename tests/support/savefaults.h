// Faults injected into the system calls a save makes, for files below one folder only. The
// test binaries that link this interpose write, fsync, close and rename; unarmed, every call
// goes straight to the system.
#pragma once

#include <cstddef>
#include <string>

namespace savefaults {

enum class Fault {
    None,
    DiskFull,    // writes succeed for `bytes` bytes in all, then fail with `error`
    ShortWrite,  // every write takes at most `bytes` bytes, and succeeds
    Fsync,       // fsync fails with `error`
    Close,       // close closes, then reports `error`
    Rename,      // rename fails with `error`
};

// Arms one fault for files whose path starts with `folder`.
void Arm(Fault fault, const std::string& folder, std::size_t bytes = 0, int error = 0);
void Disarm();
// How many calls the armed fault changed.
int Hits();

// Arms a fault for the life of the object.
class Armed {
  public:
    Armed(Fault fault, const std::string& folder, std::size_t bytes = 0, int error = 0) {
        Arm(fault, folder, bytes, error);
    }
    ~Armed() { Disarm(); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

}  // namespace savefaults
