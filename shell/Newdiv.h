// The new division wizard.
#pragma once

#include <QDialog>

class TfrmNew : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNew(QWidget* parent = nullptr);
};
