#include "results/Seldate.h"

#include "platform/platform.h"
#include "shell/forms.h"

double PickedDate = 0;

TfrmCal::TfrmCal(QWidget* parent) : QDialog(parent) {}

double PickDate(double initial, QPoint screenPos) {
    PickedDate = initial;
    TfrmCal* cal = App().frmCal;
    platform::PlaceAt(*cal, screenPos);
    platform::RunModal(*cal);
    return PickedDate;
}
