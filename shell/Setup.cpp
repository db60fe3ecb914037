#include "shell/Setup.h"

TfrmSetup::TfrmSetup(QWidget* parent) : QDialog(parent) {}
