#include "ui/division-window/PredictResultsPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/results/predictions.h"
#include "core/table/tablelayout.h"
#include "platform/platform.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/dialogs/PredictScoreDialog.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/PageParts.h"
#include "ui/division-window/PredictGrid.h"

namespace {

using pageparts::ButtonHeight;
using pageparts::ButtonLeft;
using pageparts::ButtonWidth;
constexpr int DateColWidth = 50;
constexpr int GoalsColWidth = 36;

const char* const TipLines[] = {
    QT_TRANSLATE_NOOP("TPredictResultsPage",
                      "TIP: To quickly set the date of all the matches played on the same day:"),
    QT_TRANSLATE_NOOP("TPredictResultsPage",
                      "1. Select the first match and set it's date by clicking Set Date"),
    QT_TRANSLATE_NOOP("TPredictResultsPage",
                      "2. Double Click all the other matches for the same date."),
};

}  // namespace

TPredictResultsPage::TPredictResultsPage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    panPredict = pageparts::MakeTextPanel(this, QRect(GridLeft, 8, 417, 25));

    PredictList = new TPredictGrid(*this, this);
    PredictList->setGeometry(GridLeft, GridTop, 417, GridHeight);
    PredictList->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));
    PredictList->setColumnCount(5);
    PredictList->horizontalHeader()->hide();
    PredictList->verticalHeader()->hide();
    PredictList->horizontalHeader()->setMinimumSectionSize(1);
    PredictList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PredictList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    PredictList->verticalHeader()->setMinimumSectionSize(1);
    PredictList->verticalHeader()->setDefaultSectionSize(RowHeight + pageparts::GridLineWidth);
    PredictList->setShowGrid(true);
    PredictList->setWordWrap(false);
    PredictList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PredictList->setSelectionMode(QAbstractItemView::SingleSelection);
    PredictList->setSelectionBehavior(QAbstractItemView::SelectItems);
    PredictList->setTabKeyNavigation(true);
    PredictList->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    PredictList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PredictList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    sbScore = new QWidget(this);
    sbScore->resize(15, 16);
    sbScoreUp = new QToolButton(sbScore);
    sbScoreUp->setArrowType(Qt::UpArrow);
    sbScoreUp->setGeometry(0, 0, 15, 8);
    sbScoreDown = new QToolButton(sbScore);
    sbScoreDown->setArrowType(Qt::DownArrow);
    sbScoreDown->setGeometry(0, 8, 15, 8);
    for (QToolButton* arrow : {sbScoreUp, sbScoreDown}) {
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setAutoRepeat(true);
    }
    sbScore->hide();

    btnPrDate = new QPushButton(tr("Set Date"), this);
    btnPrScore = new QPushButton(tr("Set Score"), this);
    // Both as wide as the longer caption needs, the design's width the least.
    const int setWidth =
        std::max({89, pageparts::CaptionRoom(*btnPrDate), pageparts::CaptionRoom(*btnPrScore)});
    for (QPushButton* button : {btnPrDate, btnPrScore}) {
        button->setGeometry(0, GridTop + GridHeight + 8, setWidth, 33);
        button->setAutoDefault(false);
    }

    Panel15 = new QFrame(this);
    Panel15->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel15->setGeometry(GridLeft, 352, 417, 89);
    auto* lines = new QVBoxLayout(Panel15);
    lines->setContentsMargins(8, 6, 6, 6);
    lines->setSpacing(2);
    for (const char* line : TipLines) {
        auto* label = new QLabel(tr(line), Panel15);
        label->setWordWrap(true);
        lines->addWidget(label);
    }
    lines->addStretch();

    Panel4 = pageparts::MakeButtonPanel(this);
    rgSortPred = new TRadioGroup(tr("Sort By"),
                                 {tr("Home Team"), tr("Away Team"), tr("Match Date")}, Panel4);
    rgSortPred->setGeometry(8, 8, 137, 84);
    rgSortPred->SetItemIndex(0);
    rgSortPred->OnClick = [this] { rgSortPredClick(); };
    btnPrCalendar = pageparts::MakePanelButton(Panel4, tr("Calendar Dates"), 104);
    btnPrCalendar->setToolTip(tr("Give every game still to play its date in the calendar"));
    btnExit5 = new QPushButton(tr("Exit"), Panel4);
    btnExit5->setGeometry(ButtonLeft, LeagueButtonTopsFor(494).Exit, ButtonWidth, ButtonHeight);
    btnExit5->setAutoDefault(false);
    btnExit5->setToolTip(tr("Exit back to main form"));
    setMinimumWidth(pageparts::DesignClient.width() + pageparts::FitPanel(Panel4));

    // Top to bottom, then the right-hand panel.
    setTabOrder(PredictList, btnPrDate);
    setTabOrder(btnPrDate, btnPrScore);
    setTabOrder(btnPrScore, rgSortPred->Button(0));
    setTabOrder(rgSortPred->Button(0), btnPrCalendar);
    setTabOrder(btnPrCalendar, btnExit5);

    connect(btnPrDate, &QPushButton::clicked, this, &TPredictResultsPage::btnPrDateClick);
    connect(btnPrScore, &QPushButton::clicked, this, &TPredictResultsPage::btnPrScoreClick);
    connect(sbScoreUp, &QToolButton::clicked, this, &TPredictResultsPage::sbScoreUpClick);
    connect(sbScoreDown, &QToolButton::clicked, this, &TPredictResultsPage::sbScoreDownClick);
    connect(PredictList->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int) { PredictListTopLeftChanged(); });
    connect(PredictList, &QTableWidget::currentCellChanged, this,
            [this](int, int, int, int) { PlaceScoreArrows(); });
    connect(btnExit5, &QPushButton::clicked, &context_, &TDivisionContext::Exit);
    connect(btnPrCalendar, &QPushButton::clicked, this, &TPredictResultsPage::btnPrCalendarClick);

    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PagePredictResults) Refresh();
    });
    context_.RegisterPage(
        TDivisionContext::PagePredictResults, this,
        TDivisionContext::PageCaption(TDivisionContext::PagePredictResults), [this] { Entered(); },
        [this] { Layout(); }, [this] { Opening(); });
}

void TPredictResultsPage::Refresh() {
    const int row = PredictList->currentRow();
    const int column = PredictList->currentColumn();
    FillPredictList();
    if (PredictCount > 0)
        PredictList->setCurrentCell(std::clamp(row, 0, PredictCount - 1), std::max(0, column));
}

void TPredictResultsPage::Opening() {
    LastPredictDate = Today();
}

void TPredictResultsPage::Entered() {
    FillPredictList();
    if (PredictCount > 0) {
        PredictList->setFocus();
        PredictList->scrollToTop();
    }
}

void TPredictResultsPage::Layout() {
    const int clientHeight = context_.Window().height();
    pageparts::PlaceButtonPanel(Panel4, context_.Window().size());
    btnExit5->move(btnExit5->x(), LeagueButtonTopsFor(clientHeight).Exit);

    const int gridWidth = std::max(0, Panel4->x() - 2 * PredictList->x());
    PredictList->resize(gridWidth, PredictList->height());
    panPredict->resize(gridWidth, panPredict->height());

    const int half = btnPrDate->width() / 2;
    btnPrDate->move(gridWidth / 2 - 3 * half + PredictList->x(), btnPrDate->y());
    btnPrScore->move(btnPrDate->x() + 4 * half, btnPrScore->y());

    const int glw = pageparts::GridLineWidth;
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PredictList);
    const int nameWidth =
        std::max(0, gridWidth - arrow - 6 * glw - 2 * GoalsColWidth - DateColWidth);
    // Each section holds its column and the grid line after it.
    const int widths[5] = {DateColWidth, nameWidth / 2, nameWidth / 2, GoalsColWidth,
                           GoalsColWidth};
    for (int c = 0; c < 5; ++c) PredictList->setColumnWidth(c, widths[c] + glw);
    PlaceScoreArrows();
}

void TPredictResultsPage::FillPredictList() {
    const platform::BusyCursor busy;
    const Division& div = context_.Div();
    sbScore->hide();
    PredictMatches =
        PredictOrder(div, static_cast<PredictSort>(std::max(0, rgSortPred->ItemIndex())));
    PredictCount = static_cast<int>(PredictMatches.size());

    PredictList->clearContents();
    PredictList->setRowCount(PredictCount);
    for (int r = 0; r < PredictCount; ++r) {
        for (int c = 0; c < 5; ++c)
            if (!PredictList->item(r, c)) PredictList->setItem(r, c, new QTableWidgetItem);
        ShowRow(r);
    }
    const bool any = PredictCount > 0;
    for (QWidget* w : {static_cast<QWidget*>(PredictList), static_cast<QWidget*>(btnPrDate),
                       static_cast<QWidget*>(btnPrScore), static_cast<QWidget*>(Panel15),
                       static_cast<QWidget*>(rgSortPred)})
        w->setVisible(any);
    if (any)
        PredictList->setCurrentCell(
            0, PredictList->currentColumn() < 0 ? 0 : PredictList->currentColumn());
    panPredict->setText(QString::fromStdString(PredictCountText(PredictCount)));
    btnPrCalendar->setVisible(any);
    btnPrCalendar->setEnabled(!div.Calendar.empty());
}

void TPredictResultsPage::btnPrCalendarClick() {
    int changed = 0;
    const bool any = context_.ChangeDivision(
        {TDivisionChange::PredictionChanged},
        [&](Division& div) { return TakeCalendarDates(div, changed).ok() && changed > 0; });
    if (!any) {
        platform::Beep();
        return;
    }
    for (int r = 0; r < PredictCount; ++r) ShowRow(r);
}

void TPredictResultsPage::ShowRow(int row) {
    const Division& div = context_.Div();
    const std::array<std::string, 5> cells =
        PredictRow(div, PredictMatches[static_cast<size_t>(row)]);
    for (int c = 0; c < 5; ++c) {
        QTableWidgetItem* item = PredictList->item(row, c);
        const std::string& text = cells[static_cast<size_t>(c)];
        item->setText(QString::fromStdString(text));
    }
}

int TPredictResultsPage::CurrentMatch() const {
    const int row = PredictList->currentRow();
    if (row < 0 || row >= PredictCount) return 0;
    return PredictMatches[static_cast<size_t>(row)];
}

void TPredictResultsPage::rgSortPredClick() {
    FillPredictList();
}

void TPredictResultsPage::btnPrDateClick() {
    const int m = CurrentMatch();
    if (m <= 0) {
        platform::Beep();
        return;
    }
    double initial = context_.Div().Match(m).MatchDate;
    if (initial == 0) initial = LastPredictDate;
    const QPoint corner = mapToGlobal(QPoint(btnPrDate->x(), btnPrDate->y() - btnPrDate->height()));
    const double picked = PickDate(initial, corner);
    if (picked == 0) return;
    context_.ChangeDivision({TDivisionChange::PredictionChanged, m}, [m, picked](Division& div) {
        div.Match(m).MatchDate = picked;
        return true;
    });
    ShowRow(PredictList->currentRow());
    LastPredictDate = picked;
}

void TPredictResultsPage::btnPrScoreClick() {
    const int m = CurrentMatch();
    if (m <= 0) {
        platform::Beep();
        return;
    }
    const Division& div = context_.Div();
    const TMatchRec& match = div.Match(m);
    QString date;
    if (match.MatchDate != 0)
        date = QString::fromStdString(DayToText(match.MatchDate));
    else if (LastPredictDate != Today())
        date = QString::fromStdString(DayToText(LastPredictDate));
    const QString teams = pageparts::TeamsText(div, match.HomeTeam, match.AwayTeam);
    const std::optional<PredictAnswer> answer =
        AskPredictScore(teams, match.HomeGoals, match.AwayGoals, date);
    if (!answer) return;
    // A date that cannot be read leaves the match's date as it was.
    double day = 0;
    const Outcome read =
        answer->Date.isEmpty() ? Outcome::Success() : TextToDay(answer->Date.toStdString(), day);
    const bool dated = !answer->Date.isEmpty() && read;
    context_.ChangeDivision({TDivisionChange::PredictionChanged, m}, [&](Division& edited) {
        TMatchRec& predicted = edited.Match(m);
        predicted.HomeGoals = static_cast<std::uint8_t>(std::clamp(answer->Home, 0, MaxGoals));
        predicted.AwayGoals = static_cast<std::uint8_t>(std::clamp(answer->Away, 0, MaxGoals));
        if (dated) predicted.MatchDate = day;
        return true;
    });
    if (!read)
        platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(read.message()));
    ShowRow(PredictList->currentRow());
}

void TPredictResultsPage::PredictListDblClick() {
    const int m = CurrentMatch();
    if (m <= 0) {
        platform::Beep();
        return;
    }
    if (context_.Div().Match(m).MatchDate != 0 || LastPredictDate == Today()) return;
    context_.ChangeDivision({TDivisionChange::PredictionChanged, m}, [&](Division& div) {
        div.Match(m).MatchDate = LastPredictDate;
        return true;
    });
    ShowRow(PredictList->currentRow());
}

void TPredictResultsPage::PredictListSelectCell() {
    sbScore->hide();
}

void TPredictResultsPage::PredictListTopLeftChanged() {
    sbScore->hide();
    PlaceScoreArrows();
}

void TPredictResultsPage::PlaceScoreArrows() {
    const int row = PredictList->currentRow();
    const int col = PredictList->currentColumn();
    if (PredictList->isHidden()) return;
    if (row < 0 || row >= PredictCount || (col != 3 && col != 4)) return;
    const QRect cell = PredictList->visualRect(PredictList->model()->index(row, col));
    const QRect view = PredictList->viewport()->rect();
    // The cell without the grid line after it, in the page's coordinates.
    const QRect inner(cell.topLeft(), QSize(cell.width() - pageparts::GridLineWidth,
                                            cell.height() - pageparts::GridLineWidth));
    if (!view.contains(inner)) return;
    const QPoint topRight = PredictList->viewport()->mapTo(this, inner.topRight());
    sbScore->move(topRight.x() - sbScore->width() + 1, topRight.y());
    sbScore->raise();
    sbScore->show();
}

void TPredictResultsPage::StepScore(int delta) {
    const int m = CurrentMatch();
    const int col = PredictList->currentColumn();
    if (m <= 0 || (col != 3 && col != 4)) return;
    const bool stepped =
        context_.ChangeDivision({TDivisionChange::PredictionChanged, m}, [&](Division& div) {
            TMatchRec& match = div.Match(m);
            return StepGoals(col == 3 ? match.HomeGoals : match.AwayGoals, delta);
        });
    if (!stepped) {
        platform::Beep();
        return;
    }
    ShowRow(PredictList->currentRow());
}

void TPredictResultsPage::sbScoreUpClick() {
    StepScore(+1);
}

void TPredictResultsPage::sbScoreDownClick() {
    StepScore(-1);
}
