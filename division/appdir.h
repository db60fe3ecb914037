// AppDir: where division files and "twick.ini" live.
#pragma once

#include <string>

// The directory of the program file, ending in '/'; when the user cannot write there, the
// per-user data directory ($XDG_DATA_HOME/tablewick, else ~/.local/share/tablewick), created on
// first use. programDir is the directory of the running program.
std::string ResolveAppDir(const std::string& programDir);

// The program's AppDir, set once at start-up (tests set their own).
const std::string& AppDir();
void SetAppDir(const std::string& dir);
