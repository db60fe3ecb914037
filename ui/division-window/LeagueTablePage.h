// The League Table page of the division window: the table for the chosen content, game
// selection and cut-off date, drawn with the place colours, with export, the matches grid and
// the printout.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "core/engine/matchdates.h"
#include "ui/common/RadioGroup.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;
class TDivisionContext;

namespace platform {
class Canvas;
}

class TLeagueTablePage final : public QWidget {
    Q_OBJECT
  public:
    explicit TLeagueTablePage(TDivisionContext& context);

    QLabel* panLeague = nullptr;  // the table name above the grid
    QTableWidget* DivTable = nullptr;
    QLabel* lblStateNotes = nullptr;     // under the grid: the withdrawals and awarded matches
    QFrame* Panel1 = nullptr;            // the right-hand panel
    TRadioGroup* RadioGroup1 = nullptr;  // "Table Content": the Content argument of FillTable
    TRadioGroup* RadioGroup2 = nullptr;  // "Game Selection": the Selection argument
    QGroupBox* GroupBox10 = nullptr;     // "Include up to:", the cut-off controls
    QToolButton* btnDivDate = nullptr;
    QLabel* lbDivDate = nullptr;
    QWidget* SpinButton1 = nullptr;  // the cut-off's up and down arrows
    QToolButton* SpinButton1Up = nullptr;
    QToolButton* SpinButton1Down = nullptr;
    QPushButton* btnExport = nullptr;
    QPushButton* btnGrid = nullptr;
    QPushButton* btnPrint = nullptr;
    QPushButton* btnExit1 = nullptr;  // "Exit"

    static constexpr int DefaultRowHeight = 15;
    // The explanation of the decided-place letters, the tooltip of the marked name cells.
    static constexpr char DecidedPlacesHint[] = QT_TRANSLATE_NOOP(
        "TLeagueTablePage",
        "Decided by the results whatever the remaining games bring: C champions, P promoted, "
        "Q at least a play-off place, R relegated");

    // The match dates of the table's content and the cut-off among them.
    const MatchDateList& Dates() const { return dates_; }
    double CutOffDate() const { return dates_.CutOffDate; }

    void SetUpLeagueGrid();
    void RadioGroup1Click();
    // Computes the table; with fillGrid, DivTable shows it.
    void FillTable(double cutOff, int content, int selection, bool fillGrid);
    void DivTableDrawCell(platform::Canvas& canvas, int col, int row, const QRect& rect);
    // Shows the Team Statistics page for the team in the grid's current row (not the titles).
    void DivTableDblClick();
    // The width of a grid column as the layout rules set it, grid lines excluded.
    int DivColWidth(int col) const;
    void btnExportClick();
    void btnPrintClick();
    // Opens the matches-played grid.
    void btnGridClick();

    // The cut-off controls.
    void BuildDateTable();
    void btnDivDateClick();
    void SpinButton1UpClick();
    void SpinButton1DownClick();

  private:
    // The page's part of the window's opening, run before the table is computed.
    void Opening();
    void SetUp();
    void Layout();
    void ShowTableName();
    void ShowCutOff();
    void Recompute();
    void SetDivColWidth(int col, int width);

    TDivisionContext& context_;
    MatchDateList dates_;
    // The rows the grid was last filled from, titles first (Windows-1252).
    std::vector<std::vector<std::string>> shown_;
    bool unsolvedShown_ = false;  // why places went unmarked is told once a run
};
