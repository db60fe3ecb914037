/*
 * Hands the dialog itself to the platform layer to run modally.
 */
#include "window/Proc.h"

#include "platform/platform.h"

// A non-null parent owns and deletes this dialog.
TfrmProcess::TfrmProcess(QWidget* parent) : QDialog(parent) {}

void TfrmProcess::ShowDivision(const std::string&) { platform::RunModal(*this); }
