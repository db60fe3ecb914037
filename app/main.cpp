// Creates the long-lived windows in start-up order and runs the message loop.
#include <QApplication>

#include "results/Chscore.h"
#include "results/Predict.h"
#include "results/Seldate.h"
#include "shell/Export.h"
#include "shell/Icon.h"
#include "shell/Main.h"
#include "shell/Newdiv.h"
#include "shell/forms.h"
#include "window/Proc.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablewick"));
    QApplication::setWindowIcon(ProgramIcon());

    // The main window comes first: it finds AppDir, lists the tables (showing any message of
    // the scan before it is itself shown) and reads the settings.
    Forms& forms = App();
    TfrmMain frmMain;
    forms.frmMain = &frmMain;
    TfrmNew frmNew;
    forms.frmNew = &frmNew;
    TfrmProcess frmProcess;
    forms.frmProcess = &frmProcess;
    TfrmCal frmCal;
    forms.frmCal = &frmCal;
    TfrmChScore frmChScore;
    forms.frmChScore = &frmChScore;
    TfrmExport frmExport;
    forms.frmExport = &frmExport;
    TfrmPredict frmPredict;
    forms.frmPredict = &frmPredict;

    frmMain.show();
    return app.exec();
}
