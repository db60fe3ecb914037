// The system's input/output error texts.
#pragma once

#include <string>

#include "core/division/translate.h"

inline constexpr char FileNotFoundText[] = QT_TRANSLATE_NOOP("IoError", "File not found");
// A part of the path that should be a folder is a file.
inline constexpr char PathNotFoundText[] = QT_TRANSLATE_NOOP("IoError", "Path not found");
inline constexpr char FileAccessDeniedText[] = QT_TRANSLATE_NOOP("IoError", "File access denied");
inline constexpr char ReadBeyondEndText[] = QT_TRANSLATE_NOOP("IoError", "Read beyond end of file");
inline constexpr char DiskFullText[] = QT_TRANSLATE_NOOP("IoError", "Disk full");

// The text for an errno value: "File not found", "Path not found", "File access denied",
// "Disk full", or "I/O error N"; in the language of the texts, as is each text above through
// IoText.
std::string IoErrorText(int errnoValue);
std::string IoText(const char* text);
