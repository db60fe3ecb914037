#include "core/division/ioerror.h"

#include <cerrno>

std::string IoErrorText(int errnoValue) {
    switch (errnoValue) {
        case ENOENT:
            return IoText(FileNotFoundText);
        case ENOTDIR:
            return IoText(PathNotFoundText);
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
            return IoText(FileAccessDeniedText);
        case ENOSPC:
        case EDQUOT:
            return IoText(DiskFullText);
        default:
            return Texts::Fill(Texts::translate("IoError", "I/O error %1"),
                               {std::to_string(errnoValue)});
    }
}

std::string IoText(const char* text) {
    return Texts::translate("IoError", text);
}
