// The division window: one open division on six pages.
#pragma once

#include <QDialog>
#include <string>

class TfrmProcess : public QDialog {
    Q_OBJECT
public:
    explicit TfrmProcess(QWidget* parent = nullptr);

    // Opens the division file at path and shows the window modally until it closes. When the
    // file cannot be loaded, the message is shown and the window is not shown.
    void ShowDivision(const std::string& path);
};
