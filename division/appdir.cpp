#include "division/appdir.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

std::string g_appDir;

std::string WithSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string HomeDir() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

// mkdir -p: every missing directory along the path, mode 0700 for the ones made here.
void MakePath(const std::string& dir) {
    for (size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        const std::string part = slash == std::string::npos ? dir : dir.substr(0, slash);
        if (!part.empty()) ::mkdir(part.c_str(), 0700);
        if (slash == std::string::npos) break;
    }
}

}  // namespace

std::string ResolveAppDir(const std::string& programDir) {
    const std::string dir = WithSlash(programDir);
    if (!programDir.empty() && ::access(dir.c_str(), W_OK) == 0) return dir;
    std::string base;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/')
        base = xdg;
    else
        base = WithSlash(HomeDir()) + ".local/share";
    const std::string data = WithSlash(base) + "tablewick/";
    MakePath(data);
    return data;
}

const std::string& AppDir() {
    return g_appDir;
}

void SetAppDir(const std::string& dir) {
    g_appDir = dir.empty() ? dir : WithSlash(dir);
}
