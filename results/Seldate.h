// The date picker.
#pragma once

#include <QDialog>
#include <QPoint>

// The date handed to and from the picker: 0 = nothing chosen.
extern double PickedDate;

class TfrmCal : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCal(QWidget* parent = nullptr);
};

// Opens the picker (App().frmCal) on `initial` with its top-left corner at screenPos; the
// picked day number, or 0 when the user left with Escape.
double PickDate(double initial, QPoint screenPos);
