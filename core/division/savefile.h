// Replacing a file safely: the old file stays whole until the new one is complete.
#pragma once

#include <string>
#include <string_view>

#include "core/division/outcome.h"
#include "core/division/translate.h"

inline constexpr char TargetIsFolderText[] =
    QT_TRANSLATE_NOOP("IoError", "The target is a folder, not a file");
inline constexpr char HardLinkedText[] = QT_TRANSLATE_NOOP(
    "IoError",
    "The file has other names (hard links) that saving would part from it; it was not saved");

// Writes bytes to a temporary file beside the target, flushes and syncs it, and renames it over
// the target. path is the system's bytes, never re-encoded. A symbolic link stays a link and
// its target gets the new content; a link that leads nowhere, a folder, anything else but a
// regular file, and a file with more than one name (hard links) are refused. The new file keeps
// the old one's permissions, and its owner and group where the user may give them. On failure
// nothing is left behind and the old file is as it was; the message is the system's I/O error
// text. A successful save removes the temporary files that earlier saves of the same file left
// behind when they were killed, never one that a save still running holds.
Outcome WriteFileSafely(const std::string& path, std::string_view bytes);

// The name pattern of the temporary files: "." + the target's name + ".tmp-" + six characters.
bool IsTemporaryNameOf(std::string_view entry, std::string_view targetName);
