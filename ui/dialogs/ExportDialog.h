// The export dialog: writes the open division's table, results and dated fixtures (or its
// change history) to a comma-delimited file, for a chosen range of match dates. Created once; the
// choice of what to export is kept from one opening to the next.
#pragma once

#include <QDialog>

#include "ui/common/RadioGroup.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TDivisionContext;

class TfrmExport : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmExport(QWidget* parent = nullptr);

    // The choices in "Export What", in ExportWhat's order.
    TRadioGroup* RadioGroup1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;  // "Export Results/Fixtures Date Range:"
    QLineEdit* edFromDate = nullptr;
    QToolButton* btnFromDate = nullptr;
    QLabel* Label2 = nullptr;  // "to"
    QLineEdit* edToDate = nullptr;
    QToolButton* btnToDate = nullptr;
    QFrame* Panel1 = nullptr;  // the explanation
    QLabel* Label1 = nullptr;  // its text
    QPushButton* btnExport = nullptr;
    QPushButton* btnCancel = nullptr;

    // The inclusive range of match dates of the exported results and fixtures.
    double FromDate = 0;
    double ToDate = 0;

    static constexpr int ClientWidth = 427;
    // One choice taller than the four of the first design.
    static constexpr int ClientHeight = 307;

    // Shows the dialog modally for the table on show in the division window.
    void Execute(const TDivisionContext& context);

    // Sets the range from the division window's match dates and shows it.
    void FormShow();
    // Both date buttons: sender tells which date is meant.
    void btnFromDateClick(QToolButton* sender);
    void btnExportClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // Places the controls at the design's geometry, grown where their texts need room.
    void FitTexts();
    void ShowRange();

    // The division window the dialog was opened from; none outside one.
    const TDivisionContext* context_ = nullptr;
};
