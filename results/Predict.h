// The predicted-score dialog.
#pragma once

#include <QDialog>

class TfrmPredict : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPredict(QWidget* parent = nullptr);
};
