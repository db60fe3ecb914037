// The change-score dialog.
#pragma once

#include <QDialog>

class TfrmChScore : public QDialog {
    Q_OBJECT
public:
    explicit TfrmChScore(QWidget* parent = nullptr);
};
