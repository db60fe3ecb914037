#include "shell/Newdiv.h"

TfrmNew::TfrmNew(QWidget* parent) : QDialog(parent) {}
