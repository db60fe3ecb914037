// Reads the command line, creates the main window (the other long-lived windows are built
// when first needed) and runs the message loop.
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "core/division/appdir.h"
#include "core/settings/language.h"
#include "core/settings/settings.h"
#include "core/startup/startargs.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/ProgramStyle.h"
#include "ui/common/StartupWindows.h"
#include "ui/common/Translations.h"
#include "ui/main/MainWindow.h"

namespace {

StartArgs Arguments(int argc, char** argv) {
    return ParseStartArgs(std::vector<std::string>(argv + 1, argv + argc));
}

// Prints the usage, the version or what is wrong; the program's exit status.
int Answer(const StartArgs& args) {
    switch (args.What) {
        case StartArgs::Action::Help:
            std::fputs(StartUsage, stdout);
            return 0;
        case StartArgs::Action::Version:
            std::fputs(StartVersion, stdout);
            return 0;
        default:
            std::fprintf(stderr, "tablewick: %s\n\n%s", args.Message.c_str(), StartUsage);
            return 2;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Answered before a display is needed: all but an option that may be Qt's.
    if (const StartArgs early = Arguments(argc, argv);
        early.What != StartArgs::Action::Run && !early.UnknownOption)
        return Answer(early);
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    const StartArgs args = Arguments(argc, argv);
    if (args.What != StartArgs::Action::Run) return Answer(args);
    TProgramStyle::Install();
    QApplication::setApplicationName(QStringLiteral("Tablewick"));
    QApplication::setDesktopFileName(QStringLiteral("org.tablewick.Tablewick"));
    QApplication::setWindowIcon(ProgramIcon());

    // The windows speak the language chosen in twick.ini, else the desktop's.
    if (AppDir().empty()) SetAppDir(ResolveAppDir(ProgramDir()));
    InstallTranslations(ChosenLanguage(ReadSettings(AppDir() + SettingsFileName).Language));

    // The main window comes first: it finds AppDir, lists the tables (showing any message of
    // the scan before it is itself shown) and reads the settings.
    TStartupWindows windows;
    TfrmMain& frmMain = windows.Main();
    frmMain.show();
    if (!args.File.empty()) frmMain.OpenAtStart(args.File);
    return app.exec();
}
