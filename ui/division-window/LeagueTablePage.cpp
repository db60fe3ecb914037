#include "ui/division-window/LeagueTablePage.h"

#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/decided.h"
#include "core/engine/explain.h"
#include "core/export/exporttext.h"
#include "core/settings/settings.h"
#include "core/states/statetexts.h"
#include "core/table/shownrows.h"
#include "core/table/tablelayout.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "platform/printer.h"
#include "ui/common/Forms.h"
#include "ui/common/ProgramIcon.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/dialogs/ExportDialog.h"
#include "ui/division-window/DivCellDelegate.h"
#include "ui/division-window/DivGrid.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/PageParts.h"
#include "ui/printouts/LeagueTablePrintout.h"
#include "ui/stats/MatchesGrid.h"

namespace {

using pageparts::ButtonHeight;
using pageparts::ButtonLeft;
using pageparts::ButtonWidth;
using pageparts::GridLineWidth;
using pageparts::PanelWidth;
using pageparts::TabSetHeight;

const platform::FontSpec GridFont{QStringLiteral("MS Sans Serif"), 0, 11, Qt::black, false, 0};

// The long form's title tooltips: W D L F A for home games, then for away games.
const char* const SideHints[2][5] = {
    {QT_TRANSLATE_NOOP("TLeagueTablePage", "Home won"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Home drawn"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Home lost"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Home for"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Home against")},
    {QT_TRANSLATE_NOOP("TLeagueTablePage", "Away won"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Away drawn"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Away lost"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Away for"),
     QT_TRANSLATE_NOOP("TLeagueTablePage", "Away against")},
};

}  // namespace

TLeagueTablePage::TLeagueTablePage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    panLeague = pageparts::MakeTextPanel(this, QRect(8, 4, 441, 26));
    panLeague->setFont(platform::UiFont(QStringLiteral("Arial"), 16, true));

    auto* grid = new TDivGrid(this);
    DivTable = grid;
    DivTable->setGeometry(8, 34, 441, 300);
    lblStateNotes = new QLabel(this);
    lblStateNotes->setWordWrap(true);
    lblStateNotes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblStateNotes->setFont(pageparts::SmallQFont());
    DivTable->setFrameShape(QFrame::NoFrame);
    DivTable->horizontalHeader()->hide();
    DivTable->verticalHeader()->hide();
    DivTable->horizontalHeader()->setMinimumSectionSize(1);
    DivTable->verticalHeader()->setMinimumSectionSize(1);
    DivTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DivTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DivTable->verticalHeader()->setDefaultSectionSize(DefaultRowHeight + GridLineWidth);
    DivTable->setShowGrid(true);
    DivTable->setGridStyle(Qt::SolidLine);
    DivTable->setWordWrap(false);
    DivTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DivTable->setSelectionMode(QAbstractItemView::ContiguousSelection);
    DivTable->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab and Shift+Tab leave the grid for the next and previous control.
    DivTable->setTabKeyNavigation(false);
    DivTable->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    DivTable->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    DivTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DivTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    DivTable->setFont(platform::UiFont(GridFont.Face, GridFont.PixelHeight));
    DivTable->setToolTip(tr("Double click to display team statistics"));
    DivTable->setItemDelegate(new TDivCellDelegate(
        [this](platform::Canvas& canvas, int col, int row, const QRect& rect) {
            DivTableDrawCell(canvas, col, row, rect);
        },
        DivTable));

    Panel1 = pageparts::MakeButtonPanel(this);

    RadioGroup1 =
        new TRadioGroup(tr("Table Content"), {tr("Played Games"), tr("Played+Predicted")}, Panel1);
    RadioGroup1->setGeometry(8, 8, 137, 64);
    RadioGroup2 = new TRadioGroup(tr("Game Selection"),
                                  {tr("Home and Away"), tr("Home Only"), tr("Away Only")}, Panel1);
    RadioGroup2->setGeometry(8, 80, 137, 84);
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    RadioGroup1->OnClick = [this] { RadioGroup1Click(); };
    RadioGroup2->OnClick = [this] { RadioGroup1Click(); };

    GroupBox10 = new QGroupBox(tr("Include up to:"), Panel1);
    GroupBox10->setGeometry(8, 172, 137, 57);
    btnDivDate = new QToolButton(GroupBox10);
    btnDivDate->setGeometry(6, 24, 24, 24);
    btnDivDate->setIcon(CalendarIcon());
    btnDivDate->setToolTip(tr("Set end date of included matches"));
    lbDivDate = new QLabel(GroupBox10);
    lbDivDate->setGeometry(32, 24, 79, 24);
    lbDivDate->setAlignment(Qt::AlignCenter);
    SpinButton1 = new QWidget(GroupBox10);
    SpinButton1->setGeometry(137 - 6 - 20, 23, 20, 25);
    SpinButton1Up = new QToolButton(SpinButton1);
    SpinButton1Up->setArrowType(Qt::UpArrow);
    SpinButton1Up->setGeometry(0, 0, 20, 12);
    SpinButton1Up->setAutoRepeat(true);
    SpinButton1Down = new QToolButton(SpinButton1);
    SpinButton1Down->setArrowType(Qt::DownArrow);
    SpinButton1Down->setGeometry(0, 12, 20, 13);
    SpinButton1Down->setAutoRepeat(true);

    // Top to bottom, which is also the tab order.
    const LeagueButtonTops tops = LeagueButtonTopsFor(494);
    btnExport = new QPushButton(ExportIcon(), tr("Export"), Panel1);
    btnExport->setAutoDefault(false);
    btnExport->setToolTip(tr("Export table data to an ASCII file"));
    btnExport->setGeometry(ButtonLeft, tops.Export, ButtonWidth, ButtonHeight);
    btnGrid = new QPushButton(tr("Matches"), Panel1);
    btnGrid->setAutoDefault(false);
    btnGrid->setToolTip(tr("Display matches played grid"));
    btnGrid->setGeometry(ButtonLeft, tops.Grid, ButtonWidth, ButtonHeight);
    btnPrint = new QPushButton(PrintIcon(), tr("Print"), Panel1);
    btnPrint->setAutoDefault(false);
    btnPrint->setToolTip(tr("Print league table"));
    btnPrint->setGeometry(ButtonLeft, tops.Print, ButtonWidth, ButtonHeight);

    btnExit1 = new QPushButton(tr("Exit"), Panel1);
    btnExit1->setAutoDefault(false);
    btnExit1->setToolTip(tr("Exit back to main form"));
    btnExit1->setGeometry(ButtonLeft, tops.Exit, ButtonWidth, ButtonHeight);
    // Longer captions widen the panel, and the window by as much; the date's arrows stay at the
    // right of their group.
    const int grow = pageparts::FitPanel(Panel1);
    SpinButton1->move(GroupBox10->width() - 6 - SpinButton1->width(), SpinButton1->y());
    lbDivDate->resize(SpinButton1->x() - lbDivDate->x(), lbDivDate->height());
    setMinimumWidth(pageparts::DesignClient.width() + grow);

    connect(btnDivDate, &QToolButton::clicked, this, &TLeagueTablePage::btnDivDateClick);
    connect(SpinButton1Up, &QToolButton::clicked, this, &TLeagueTablePage::SpinButton1UpClick);
    connect(SpinButton1Down, &QToolButton::clicked, this, &TLeagueTablePage::SpinButton1DownClick);
    connect(btnGrid, &QPushButton::clicked, this, &TLeagueTablePage::btnGridClick);
    connect(btnExport, &QPushButton::clicked, this, &TLeagueTablePage::btnExportClick);
    connect(btnPrint, &QPushButton::clicked, this, &TLeagueTablePage::btnPrintClick);
    connect(DivTable, &QTableWidget::cellDoubleClicked, this, &TLeagueTablePage::DivTableDblClick);

    connect(btnExit1, &QPushButton::clicked, &context_, &TDivisionContext::Exit);
    connect(&context_, &TDivisionContext::tableNameChanged, this, &TLeagueTablePage::ShowTableName);
    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageLeagueTable) SetUp();
    });
    context_.RegisterPage(
        TDivisionContext::PageLeagueTable, this,
        TDivisionContext::PageCaption(TDivisionContext::PageLeagueTable), [this] { SetUp(); },
        [this] { Layout(); }, [this] { Opening(); });
}

// The radio groups' first items, the table name and the grid, as the window opens.
void TLeagueTablePage::Opening() {
    RadioGroup1->SetItemIndex(0);
    RadioGroup2->SetItemIndex(0);
    ShowTableName();
    SetUpLeagueGrid();
}

void TLeagueTablePage::ShowTableName() {
    panLeague->setText(QString::fromStdString(context_.Div().TableNameUtf8()));
}

void TLeagueTablePage::SetUp() {
    BuildDateTable();
    FillTable(dates_.CutOffDate, RadioGroup1->ItemIndex(), RadioGroup2->ItemIndex(), true);
}

void TLeagueTablePage::Layout() {
    const int clientHeight = context_.Window().height();
    pageparts::PlaceButtonPanel(Panel1, context_.Window().size());

    const QFontMetrics metrics(DivTable->font());
    int widest = 0;
    for (int r = 1; r < DivTable->rowCount(); ++r) {
        const QTableWidgetItem* item = DivTable->item(r, 1);
        if (item) widest = std::max(widest, metrics.horizontalAdvance(item->text()));
    }
    // The own team's name is drawn bold, which may be wider.
    const Division& div = context_.Div();
    const int own = div.Header.OwnTeam;
    if (own >= 1 && own <= div.TeamCount()) {
        QFont bold = DivTable->font();
        bold.setBold(true);
        widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(
                                      QString::fromStdString(div.TeamNameUtf8(own))));
    }

    LeagueGridInput in;
    in.PanelLeft = Panel1->x();
    in.GridLeft = DivTable->x();
    in.GridTop = DivTable->y();
    in.ClientHeight = clientHeight;
    in.TabSetHeight = TabSetHeight;
    in.RowCount = DivTable->rowCount();
    in.ColCount = DivTable->columnCount();
    in.DefaultRowHeight = DefaultRowHeight;
    in.GridLineWidth = GridLineWidth;
    in.WidestName = widest;
    in.ScrollBarSize = DivTable->horizontalScrollBar()->sizeHint().height();
    in.ShowPoss = context_.ProgramSettings().ShowPoss;
    const LeagueGridLayout layout = LayOutLeagueGrid(in);

    DivTable->resize(std::max(0, layout.GridWidth), std::max(0, layout.GridHeight));
    panLeague->resize(std::max(0, layout.GridWidth), panLeague->height());
    const int notesTop = DivTable->y() + DivTable->height() + 6;
    lblStateNotes->setGeometry(DivTable->x(), notesTop, std::max(0, layout.GridWidth),
                               std::max(0, clientHeight - TabSetHeight - notesTop - 4));
    for (int c = 0; c < static_cast<int>(layout.ColWidths.size()); ++c)
        SetDivColWidth(c, layout.ColWidths[static_cast<size_t>(c)]);

    const LeagueButtonTops tops = LeagueButtonTopsFor(clientHeight);
    btnGrid->move(btnGrid->x(), tops.Grid);
    btnExit1->move(btnExit1->x(), tops.Exit);
    btnPrint->move(btnPrint->x(), tops.Print);
    btnExport->move(btnExport->x(), tops.Export);
}

int TLeagueTablePage::DivColWidth(int col) const {
    return DivTable->columnWidth(col) - GridLineWidth - (col == 0 ? GridLineWidth : 0);
}

void TLeagueTablePage::SetDivColWidth(int col, int width) {
    DivTable->setColumnWidth(col,
                             std::max(0, width) + GridLineWidth + (col == 0 ? GridLineWidth : 0));
}

void TLeagueTablePage::SetUpLeagueGrid() {
    const Settings& settings = context_.ProgramSettings();
    const std::vector<std::string> titles = TableTitles(settings.ShortTab, settings.ShowPoss);
    const int cols = static_cast<int>(titles.size());
    const int rows = context_.Div().TeamCount() + 1;
    DivTable->clearContents();
    DivTable->setColumnCount(cols);
    DivTable->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        DivTable->setRowHeight(r, DefaultRowHeight + GridLineWidth + (r == 0 ? GridLineWidth : 0));
        for (int c = 0; c < cols; ++c)
            if (!DivTable->item(r, c)) DivTable->setItem(r, c, new QTableWidgetItem);
    }
    for (int c = 0; c < cols; ++c)
        DivTable->item(0, c)->setText(QString::fromStdString(titles[static_cast<size_t>(c)]));
    // The long form repeats W D L F A for home and away games: the titles say which.
    if (!settings.ShortTab) {
        for (int k = 0; k < 5; ++k) {
            DivTable->item(0, 3 + k)->setToolTip(tr(SideHints[0][k]));
            DivTable->item(0, 8 + k)->setToolTip(tr(SideHints[1][k]));
        }
    }
    DivTable->scrollToTop();
}

void TLeagueTablePage::RadioGroup1Click() {
    BuildDateTable();
    FillTable(dates_.CutOffDate, RadioGroup1->ItemIndex(), RadioGroup2->ItemIndex(), true);
}

void TLeagueTablePage::FillTable(double cutOff, int content, int selection, bool fillGrid) {
    context_.FillTable(cutOff, content, selection, fillGrid);
    if (!fillGrid) return;
    const Division& div = context_.Div();
    const LeagueTable& table = context_.Table();
    const Settings& settings = context_.ProgramSettings();
    // With the option on, the table of all played games up to the latest date names the places
    // already decided after each team: "Avon (C, P)".
    const bool latest = dates_.DateIndex == dates_.DateCount() && cutOff >= dates_.CutOffDate;
    const bool marked = settings.MarkDecided && content == 0 && selection == 0 && latest;
    const DecidedPlaces decided = marked ? DecidePlaces(div) : DecidedPlaces{};
    if (!decided.Unsolved.empty() && !unsolvedShown_) {
        unsolvedShown_ = true;
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(decided.Unsolved));
    }
    shown_ = ShownTableRows(div, table, settings.ShortTab, settings.ShowPoss, &decided);

    const int rows =
        std::min({div.TeamCount(), DivTable->rowCount() - 1, static_cast<int>(shown_.size()) - 1});
    const std::vector<TAdjustment> adjustments = CountedAdjustments(div, table);
    for (int r = 1; r <= rows; ++r) {
        const std::vector<std::string>& cells = shown_[static_cast<size_t>(r)];
        const int cols = std::min(static_cast<int>(cells.size()), DivTable->columnCount());
        for (int c = 0; c < cols; ++c) {
            QTableWidgetItem* item = DivTable->item(r, c);
            if (!item) {
                item = new QTableWidgetItem;
                DivTable->setItem(r, c, item);
            }
            item->setText(QString::fromStdString(cells[static_cast<size_t>(c)]));
        }
        // The row says why it stands above the next one; the name adds what the places it
        // names mean, an adjusted total one line per adjustment counted.
        const QString reason =
            r <= context_.Reasons().Count
                ? QString::fromStdString(TieReasonText(div, table, context_.Reasons(), r))
                : QString();
        QStringList adjusted;
        const int team = table.TableOrder[static_cast<size_t>(r)];
        for (const TAdjustment& a : adjustments)
            if (a.Team == team) adjusted << QString::fromStdString(AdjustmentText(a));
        const TTeamState* withdrawal =
            table.Withdrawn[static_cast<size_t>(team)] != 0 ? div.States.OfTeam(team) : nullptr;
        for (int c = 0; c < cols; ++c) {
            QStringList lines;
            if (!reason.isEmpty()) lines << reason;
            if (c == 1 && RowNamesDecidedPlaces(table, &decided, r)) lines << tr(DecidedPlacesHint);
            if (c == 1 && withdrawal)
                lines << QString::fromStdString(WithdrawalText(div, *withdrawal));
            if (c == PointsColumn(settings.ShortTab)) lines << adjusted;
            DivTable->item(r, c)->setToolTip(lines.join(QLatin1Char('\n')));
        }
    }
    // The rows of teams left out of the table stay empty.
    for (int r = rows + 1; r < DivTable->rowCount(); ++r)
        for (int c = 0; c < DivTable->columnCount(); ++c)
            if (QTableWidgetItem* item = DivTable->item(r, c)) {
                item->setText(QString());
                item->setToolTip(QString());
            }
    QStringList notes;
    for (const std::string& note : TableStateNotes(div, table))
        notes << QString::fromStdString(note);
    lblStateNotes->setText(notes.join(QLatin1Char('\n')));
    DivTable->viewport()->update();
}

void TLeagueTablePage::DivTableDrawCell(platform::Canvas& canvas, int col, int row,
                                        const QRect& rect) {
    const Division& div = context_.Div();
    const Settings& settings = context_.ProgramSettings();
    platform::FontSpec font = GridFont;
    const QTableWidgetItem* item = DivTable->item(row, col);
    const QString text = item ? item->text() : QString();
    // The rectangle's right and bottom edges as the drawing rules count them (exclusive).
    const int right = rect.left() + rect.width();

    if (row == 0) {
        const QPalette& pal = DivTable->palette();
        font.Colour = pal.color(QPalette::ButtonText);
        canvas.SetFont(font);
        canvas.SetBrush(pal.color(QPalette::Button));
        canvas.FillRect(rect);
        const int x = rect.left() + (rect.width() - canvas.TextWidth(text)) / 2;
        const int y = rect.top() + (rect.height() - canvas.TextHeight(text)) / 2;
        canvas.TextRect(rect, x, y, text);
        return;
    }

    QColor background = Qt::white;
    switch (PlaceOfRow(row, div.TeamCount(), div.Header.Promoted, div.Header.PlayoffPlaces,
                       div.Header.Relegated)) {
        case PlaceKind::Relegation:
            background = platform::ToQColor(settings.Colour3);
            break;
        case PlaceKind::Promotion:
            background = platform::ToQColor(settings.Colour1);
            break;
        case PlaceKind::Playoff:
            background = platform::ToQColor(settings.Colour2);
            break;
        case PlaceKind::Normal:
            break;
    }
    const bool own = row <= MaxTeams && div.Header.OwnTeam != 0 &&
                     context_.Table().TableOrder[static_cast<size_t>(row)] == div.Header.OwnTeam;
    // The own team is told by its text colour, and by bold type on every place colour.
    font.Colour = own ? platform::ToQColor(settings.Colour4) : QColor(Qt::black);
    font.Bold = own;
    canvas.SetFont(font);
    canvas.SetBrush(background);
    canvas.FillRect(rect);
    if (col == 1) {
        canvas.TextOut(rect.left(), rect.top(), text);
    } else {
        const int x = right - canvas.TextWidth(text) - 3;
        const int y = rect.top() + (rect.height() - canvas.TextHeight(text)) / 2;
        canvas.TextRect(rect, x, y, text);
    }
}

void TLeagueTablePage::btnGridClick() {
    TfrmGrid frmGrid(&context_.Window());
    platform::RunModal(frmGrid);
}

void TLeagueTablePage::DivTableDblClick() {
    const int r = DivTable->currentRow();
    if (r < 1 || r > context_.Div().TeamCount()) return;
    context_.SelectTeam(context_.Table().TableOrder[static_cast<size_t>(r)]);
    context_.ShowPage(TDivisionContext::PageTeamStats);
}

void TLeagueTablePage::btnExportClick() {
    App().Export().Execute(context_);
}

void TLeagueTablePage::btnPrintClick() {
    platform::PrinterService& printer = platform::Printer();
    if (!printer.PrintDialog(&context_.Window())) return;

    LeaguePrintout printout;
    printout.TableName = QString::fromStdString(context_.Div().TableNameUtf8());
    printout.DateText = QString::fromStdString(DayToText(Today()));
    // The rows as the grid shows them.
    for (const std::vector<std::string>& row : shown_) {
        QStringList& cells = printout.Cells.emplace_back();
        for (const std::string& cell : row) cells << QString::fromStdString(cell);
    }
    printout.Relegated = context_.Div().Header.Relegated;
    printout.ShortTab = context_.ProgramSettings().ShortTab;
    printout.Predicted = RadioGroup1->ItemIndex() == ContentPlayedPredicted;
    printout.Adjusted = !CountedAdjustments(context_.Div(), context_.Table()).empty();
    for (const std::string& note : TableStateNotes(context_.Div(), context_.Table()))
        printout.StateNotes << QString::fromStdString(note);
    for (const std::string& note : TieNotes(context_.Div(), context_.Table(), context_.Reasons()))
        printout.TieNotes << QString::fromStdString(note);

    bool printed = false;
    {
        const platform::BusyCursor busy;
        if (std::unique_ptr<platform::PrintJob> job = printer.Begin(printout.TableName)) {
            DrawLeaguePrintout(job->Page(), job->PageSize(), printout,
                               [&job]() -> platform::Canvas& {
                                   job->NewPage();
                                   return job->Page();
                               });
            printed = job->End();
        }
    }
    if (!printed) platform::ShowMessage(platform::MsgKind::Error, platform::PrintFailedText());
}

// ---- The cut-off controls -----------------------------------------------------------------

void TLeagueTablePage::BuildDateTable() {
    dates_ = ::BuildDateTable(context_.Div(), RadioGroup1->ItemIndex());
    ShowCutOff();
}

void TLeagueTablePage::ShowCutOff() {
    lbDivDate->setText(QString::fromStdString(DayToText(dates_.CutOffDate)));
}

void TLeagueTablePage::Recompute() {
    ShowCutOff();
    FillTable(dates_.CutOffDate, RadioGroup1->ItemIndex(), RadioGroup2->ItemIndex(), true);
}

void TLeagueTablePage::btnDivDateClick() {
    const QPoint corner =
        btnDivDate->mapToGlobal(QPoint(btnDivDate->width(), btnDivDate->height()));
    const double picked = PickDate(dates_.CutOffDate, corner);
    dates_.Place(picked);
    Recompute();
}

void TLeagueTablePage::SpinButton1UpClick() {
    if (!dates_.StepNext()) {
        platform::Beep();
        return;
    }
    Recompute();
}

void TLeagueTablePage::SpinButton1DownClick() {
    if (!dates_.StepPrevious()) {
        platform::Beep();
        return;
    }
    Recompute();
}