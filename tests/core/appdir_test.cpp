#include "division/appdir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <cstdlib>

#include "divfile_testutil.h"

namespace {

bool IsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

class AppDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        // Open to the unprivileged child; the program directory below it is read-only.
        ASSERT_EQ(::chmod(root.c_str(), 0777), 0);
        ASSERT_EQ(::mkdir((root + "/program").c_str(), 0555), 0);
        ASSERT_EQ(::mkdir((root + "/home").c_str(), 0777), 0);
        ASSERT_EQ(::chmod((root + "/program").c_str(), 0555), 0);  // whatever the umask
        ASSERT_EQ(::chmod((root + "/home").c_str(), 0777), 0);
    }
    // ResolveAppDir in a child process with the given environment, as an ordinary user.
    std::string ResolveInChild(const std::string& programDir, const char* xdg) {
        return testutil::InChild(
            [&] {
                ::setenv("HOME", (root + "/home").c_str(), 1);
                if (xdg)
                    ::setenv("XDG_DATA_HOME", xdg, 1);
                else
                    ::unsetenv("XDG_DATA_HOME");
                const std::string appDir = ResolveAppDir(programDir);
                return appDir + (IsDirectory(appDir) ? " exists" : " missing");
            },
            true);
    }
    QTemporaryDir dir;
    std::string root;
};

TEST_F(AppDirTest, WritableProgramDirectoryIsUsed) {
    EXPECT_EQ(ResolveAppDir(root), root + "/");
    EXPECT_EQ(ResolveAppDir(root + "/"), root + "/");
}

TEST_F(AppDirTest, ReadOnlyProgramDirectoryFallsBackToTheUserDataDirectory) {
    const std::string xdg = root + "/data";
    EXPECT_EQ(ResolveInChild(root + "/program", xdg.c_str()), xdg + "/tablewick/ exists");
    EXPECT_EQ(ResolveInChild(root + "/program", nullptr),
              root + "/home/.local/share/tablewick/ exists");
    EXPECT_EQ(ResolveInChild(root + "/program", "relative/data"),
              root + "/home/.local/share/tablewick/ exists");  // only absolute paths count
    EXPECT_EQ(ResolveInChild(root + "/missing", nullptr),
              root + "/home/.local/share/tablewick/ exists");
    // A writable program directory is kept in the child too.
    EXPECT_EQ(ResolveInChild(root + "/home", nullptr), root + "/home/ exists");
}

TEST(AppDir, SetAndGet) {
    const std::string saved = AppDir();
    SetAppDir("/some/where");
    EXPECT_EQ(AppDir(), "/some/where/");
    SetAppDir("/other/");
    EXPECT_EQ(AppDir(), "/other/");
    SetAppDir(saved);
}

}  // namespace
