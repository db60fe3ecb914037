// The window tests' own main: the offscreen platform (also when ctest discovers the tests,
// which runs this binary without the test environment) and one QApplication, in the program's
// style.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "ui/common/ProgramStyle.h"

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TProgramStyle::Install();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
