// Creates the long-lived windows in start-up order and runs the message loop.
#include <QApplication>

#include "results/Chscore.h"
#include "results/Predict.h"
#include "results/Seldate.h"
#include "shell/forms.h"
#include "shell/Newdiv.h"
#include "window/Proc.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tablewick"));
    Forms& forms = App();
    TfrmNew frmNew;
    forms.frmNew = &frmNew;
    TfrmProcess frmProcess;
    forms.frmProcess = &frmProcess;
    TfrmCal frmCal;
    forms.frmCal = &frmCal;
    TfrmChScore frmChScore;
    forms.frmChScore = &frmChScore;
    TfrmPredict frmPredict;
    forms.frmPredict = &frmPredict;
    return 0;
}
