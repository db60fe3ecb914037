#include "ui/division-window/MaintenancePage.h"

#include <QCheckBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/names.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/results/takeback.h"
#include "core/states/statetexts.h"
#include "core/states/withdrawals.h"
#include "core/stats/teamstats.h"
#include "core/table/tablelayout.h"
#include "platform/platform.h"
#include "ui/common/NameEdit.h"
#include "ui/common/TeamListSearch.h"
#include "ui/dialogs/ChangeScoreDialog.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/dialogs/StateDialogs.h"
#include "ui/division-window/AdjustmentsTab.h"
#include "ui/division-window/ColumnSizingGrid.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/FitToText.h"
#include "ui/division-window/HistoryTab.h"
#include "ui/division-window/MatchStateActions.h"
#include "ui/division-window/PageParts.h"
#include "ui/division-window/SortOrderTab.h"
#include "ui/division-window/TabbedNotebook.h"
#include "ui/main/ArrowSpinBox.h"

using fittotext::FitButtonColumn;
using fittotext::FitButtonRow;
using pageparts::MakeLabel;

namespace {

constexpr int ResultRowHeight = 16;
constexpr int ResultColumnWidths[6] = {62, 147, 147, 31, 31, 24};
constexpr int ColDate = 0, ColHomeGoals = 3, ColAwayGoals = 4, ColState = 5;
constexpr int MatchRole = Qt::UserRole;
constexpr const char* NoTeam = QT_TRANSLATE_NOOP("TMaintenancePage", "*** None ***");
constexpr const char* NotAvailable = QT_TRANSLATE_NOOP("TMaintenancePage", "  N/A");

QLineEdit* NameEdit(QWidget* parent, const QRect& geometry) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(geometry);
    SetUpNameEdit(*edit);
    return edit;
}

QString TeamText(const Division& div, int team) {
    return QString::fromStdString(div.TeamNameUtf8(team));
}

QString Decimal(int value) {
    return QString::number(value);
}

}  // namespace

TMaintenancePage::TMaintenancePage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    TabbedNotebook1 = new TTabbedNotebook(this);
    CreateTableTab();
    CreateResultsTab();
    CreateTeamsTab();
    pageSortOrder = new TSortOrderTab(context_, TabbedNotebook1->Pages);
    TabbedNotebook1->AddTab(pageSortOrder, tr("Sort &Order"));
    pageAdjustments = new TAdjustmentsTab(context_, TabbedNotebook1->Pages);
    TabbedNotebook1->AddTab(pageAdjustments, tr("&Adjustments"));
    pageHistory = new THistoryTab(context_);
    TabbedNotebook1->AddTab(pageHistory, tr("&History"));
    TabbedNotebook1->OnChange = [this](int tab) { return TabbedNotebook1Change(tab); };

    Panel = pageparts::MakeButtonPanel(this);
    btnExit6 = pageparts::MakePanelButton(Panel, tr("E&xit"), 0);
    btnExit6->setToolTip(tr("Exit back to main form"));
    connect(btnExit6, &QPushButton::clicked, &context_, &TDivisionContext::Exit);

    // The tab on show stays.
    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageMaintenance) FillTabs();
    });
    context_.RegisterPage(
        TDivisionContext::PageMaintenance, this,
        TDivisionContext::PageCaption(TDivisionContext::PageMaintenance),
        [this] { SetupMaintPages(); }, [this] { Layout(); });
}

void TMaintenancePage::CreateTableTab() {
    pageTable = new QWidget(TabbedNotebook1->Pages);
    edtTableName = NameEdit(pageTable, QRect(16, 32, 249, 24));
    Label30 = MakeLabel(tr("Table Name:"), pageTable, {16, 12}, edtTableName);
    lbOwnTeam = new QListWidget(pageTable);
    lbOwnTeam->setGeometry(16, 92, 249, 129);
    TTeamListSearch::InstallOn(*lbOwnTeam);
    Label31 = MakeLabel(tr("Select own team:"), pageTable, {16, 72}, lbOwnTeam);

    const auto place = [this](QSpinBox*& spin, QLabel*& label, const QString& caption, int top) {
        spin = new TArrowSpinBox(0, 6, 1, 0, pageTable);
        spin->setGeometry(424, top, 33, 26);
        label = MakeLabel(caption, pageTable, {284, top + 5}, spin);
    };
    place(spPromote, Label43, tr("Automatic Promotion:"), 92);
    place(spPlayoff, Label44, tr("In Playoffs:"), 132);
    place(spRelagate, Label45, tr("Relegated:"), 172);
    // The counts stand right of the widest caption.
    const int spinLeft =
        std::max({spPromote->x(), Label43->geometry().right() + 8, Label44->geometry().right() + 8,
                  Label45->geometry().right() + 8});
    for (QSpinBox* spin : {spPromote, spPlayoff, spRelagate}) spin->move(spinLeft, spin->y());

    connect(edtTableName, &QLineEdit::textChanged, this, &TMaintenancePage::edtTableNameChange);
    connect(lbOwnTeam, &QListWidget::currentRowChanged, this, &TMaintenancePage::lbOwnTeamClick);
    connect(spPromote, &QSpinBox::valueChanged, this, &TMaintenancePage::spPromoteChange);
    connect(spPlayoff, &QSpinBox::valueChanged, this, &TMaintenancePage::spPlayoffChange);
    connect(spRelagate, &QSpinBox::valueChanged, this, &TMaintenancePage::spRelagateChange);
    TabbedNotebook1->AddTab(pageTable, tr("&Table"));
}

void TMaintenancePage::CreateResultsTab() {
    pageResults = new QWidget(TabbedNotebook1->Pages);
    sgResults = new TColumnSizingGrid(pageResults);
    sgResults->setGeometry(8, 8, 441, 256);
    sgResults->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));
    sgResults->setColumnCount(6);
    sgResults->horizontalHeader()->hide();
    sgResults->verticalHeader()->hide();
    sgResults->verticalHeader()->setMinimumSectionSize(1);
    sgResults->verticalHeader()->setDefaultSectionSize(ResultRowHeight);
    sgResults->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    for (int c = 0; c < 6; ++c) sgResults->setColumnWidth(c, ResultColumnWidths[c]);
    sgResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgResults->setSelectionMode(QAbstractItemView::SingleSelection);
    sgResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgResults->setWordWrap(false);
    // Rows are chosen with the arrows; Tab goes on to the buttons.
    sgResults->setTabKeyNavigation(false);
    sgResults->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgResults->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    btnChDate = pageparts::MakeButton(tr("Change &Date"), pageResults, QRect(8, 276, 105, 41));
    btnChDate->setToolTip(tr("Change date of selected result"));
    btnChScore = pageparts::MakeButton(tr("Change &Score"), pageResults, QRect(176, 276, 105, 41));
    btnChScore->setToolTip(tr("Change score of selected result"));
    btnRemove = pageparts::MakeButton(tr("&Cancel Result"), pageResults, QRect(344, 276, 105, 41));
    btnRemove->setToolTip(tr("Cancel selected result"));
    FitButtonRow({btnChDate, btnChScore, btnRemove}, 8);

    // The states: a row of smaller buttons below, and the list of every fixture.
    const auto stateButton = [this](const char* caption, int i) {
        return pageparts::MakeButton(statepages::StateCaption(caption), pageResults,
                                     QRect(8 + 89 * i, 326, 84, 30));
    };
    btnAward = stateButton(statepages::AwardCaption, 0);
    btnAward->setToolTip(tr("Award the selected match to one side"));
    btnVoid = stateButton(statepages::VoidCaption, 1);
    btnVoid->setToolTip(tr("Declare the selected match void: it counts nowhere"));
    btnAbandon = stateButton(statepages::AbandonCaption, 2);
    btnAbandon->setToolTip(tr("Abandon the selected match: it is to be replayed"));
    btnPostpone = stateButton(statepages::PostponeCaption, 3);
    btnPostpone->setToolTip(tr("Postpone the selected match, keeping its date"));
    btnClearState = stateButton(statepages::ClearCaption, 4);
    btnClearState->setToolTip(tr("Take the selected match's state away"));
    FitButtonRow({btnAward, btnVoid, btnAbandon, btnPostpone, btnClearState}, 5);
    cbAllFixtures = new QCheckBox(tr("List all &fixtures"), pageResults);
    cbAllFixtures->setGeometry(8, 364, std::max(200, cbAllFixtures->sizeHint().width()), 22);
    cbAllFixtures->setToolTip(
        tr("List every match, not only the results and the matches with a state"));
    connect(cbAllFixtures, &QCheckBox::toggled, this, [this] { RefillResults(SelectedMatch()); });
    lblMarks = new QLabel(pageResults);
    lblMarks->setGeometry(8, 264, 441, 12);
    lblMarks->setFont(pageparts::SmallQFont());
    lblMatchState = new QLabel(pageResults);
    lblMatchState->setGeometry(8, 392, 441, 36);
    lblMatchState->setWordWrap(true);
    lblMatchState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(sgResults, &QTableWidget::currentCellChanged, this, &TMaintenancePage::ShowMatchState);
    const auto act = [this](QPushButton* button, auto action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            const int m = SelectedMatch();
            if (action(context_, m)) RefillResults(m);
        });
    };
    act(btnAward, [](TDivisionContext& c, int m) { return statepages::AwardMatch(c, m); });
    act(btnVoid, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Void);
    });
    act(btnAbandon, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Abandoned);
    });
    act(btnPostpone, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Postponed);
    });
    act(btnClearState,
        [](TDivisionContext& c, int m) { return statepages::ClearMatchState(c, m); });

    connect(btnChDate, &QPushButton::clicked, this, &TMaintenancePage::btnChDateClick);
    connect(btnChScore, &QPushButton::clicked, this, &TMaintenancePage::btnChScoreClick);
    connect(btnRemove, &QPushButton::clicked, this, &TMaintenancePage::btnRemoveClick);
    connect(sgResults, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { btnChScoreClick(); });
    TabbedNotebook1->AddTab(pageResults, tr("&Results"));
}

void TMaintenancePage::CreateTeamsTab() {
    pageTeams = new QWidget(TabbedNotebook1->Pages);
    edTeam = NameEdit(pageTeams, QRect(16, 16, 209, 24));
    lbTeams = new QListWidget(pageTeams);
    lbTeams->setGeometry(16, 48, 209, 153);
    TTeamListSearch::InstallOn(*lbTeams);
    btnUpTeam = pageparts::MakeButton(tr("&Update"), pageTeams, QRect(240, 14, 89, 28));
    btnEdit = pageparts::MakeButton(tr("&Edit"), pageTeams, QRect(240, 48, 89, 28));
    FitButtonColumn({btnUpTeam, btnEdit});
    const QString lines[4] = {
        tr("Follow this procedure to change a team name:"),
        tr("1. Select the team you want to change"),
        tr("2. Click the Edit button"),
        tr("3. Make the changes and click the Update button."),
    };
    for (int i = 0; i < 4; ++i)
        lblInstructions[i] = MakeLabel(lines[i], pageTeams, {16 + (i == 0 ? 0 : 8), 214 + 20 * i});

    btnWithdraw = pageparts::MakeButton(tr("&Withdraw..."), pageTeams, QRect(240, 100, 129, 28));
    btnWithdraw->setToolTip(tr("The selected team withdraws from the league"));
    btnUndoWithdraw =
        pageparts::MakeButton(tr("U&ndo Withdrawal"), pageTeams, QRect(240, 134, 129, 28));
    btnUndoWithdraw->setToolTip(tr("Take the selected team's withdrawal back"));
    FitButtonColumn({btnWithdraw, btnUndoWithdraw});
    lblTeamState = new QLabel(pageTeams);
    lblTeamState->setGeometry(240, 168, 220, 44);
    lblTeamState->setWordWrap(true);
    lblTeamState->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The keyboard follows the procedure: choose, edit, change, update.
    QWidget::setTabOrder(lbTeams, btnEdit);
    QWidget::setTabOrder(btnEdit, edTeam);
    QWidget::setTabOrder(edTeam, btnUpTeam);
    QWidget::setTabOrder(btnUpTeam, btnWithdraw);
    QWidget::setTabOrder(btnWithdraw, btnUndoWithdraw);
    connect(lbTeams, &QListWidget::currentRowChanged, this, &TMaintenancePage::ShowTeamState);
    connect(btnWithdraw, &QPushButton::clicked, this, &TMaintenancePage::btnWithdrawClick);
    connect(btnUndoWithdraw, &QPushButton::clicked, this, &TMaintenancePage::btnUndoWithdrawClick);

    connect(lbTeams, &QListWidget::itemDoubleClicked, this, &TMaintenancePage::lbTeamsDblClick);
    connect(btnEdit, &QPushButton::clicked, this, &TMaintenancePage::lbTeamsDblClick);
    connect(edTeam, &QLineEdit::textChanged, this, &TMaintenancePage::edTeamChange);
    connect(btnUpTeam, &QPushButton::clicked, this, &TMaintenancePage::btnUpTeamClick);
    TabbedNotebook1->AddTab(pageTeams, tr("Tea&ms"));
}

void TMaintenancePage::Layout() {
    const int clientHeight = context_.Window().height();
    pageparts::PlaceButtonPanel(Panel, context_.Window().size());
    TabbedNotebook1->setGeometry(0, 0, std::max(0, Panel->x()), Panel->height());
    btnExit6->move(btnExit6->x(), LeagueButtonTopsFor(clientHeight).Exit);
    // The results grid takes the tab's width, the state column what the others leave.
    const int width = std::max(441, TabbedNotebook1->width() - 2 * sgResults->x() - 8);
    sgResults->resize(width, sgResults->height());
    lblMatchState->resize(width, lblMatchState->height());
    lblMarks->resize(width, lblMarks->height());
}

// ---- Preparing the page -------------------------------------------------------------------

// The controls are filled with their change handlers held back: every value equals the
// stored one, so preparing the page never sets TableChanged.
void TMaintenancePage::SetupMaintPages() {
    TabbedNotebook1->SetCurrentIndex(TabTable);
    FillTabs();
}

void TMaintenancePage::FillTabs() {
    const Division& div = context_.Div();

    {
        const QSignalBlocker name(edtTableName);
        edtTableName->setText(QString::fromStdString(div.TableNameUtf8()));
    }
    {
        const QSignalBlocker own(lbOwnTeam);
        lbOwnTeam->clear();
        lbOwnTeam->addItem(tr(NoTeam));
        for (int t = 1; t <= div.TeamCount(); ++t) lbOwnTeam->addItem(TeamText(div, t));
        lbOwnTeam->setCurrentRow(div.Header.OwnTeam <= div.TeamCount() ? div.Header.OwnTeam : -1);
    }
    {
        const QSignalBlocker promote(spPromote), playoff(spPlayoff), relegate(spRelagate);
        spPromote->setValue(div.Header.Promoted);
        spPlayoff->setValue(div.Header.PlayoffPlaces);
        spRelagate->setValue(div.Header.Relegated);
    }

    FillResults();

    edTeam->clear();
    lbTeams->clear();
    for (int t = 1; t <= div.TeamCount(); ++t) lbTeams->addItem(TeamText(div, t));
    EditTeamIndex = -1;
    btnUpTeam->setEnabled(false);
    edTeam->setEnabled(false);
    ShowTeamState();

    pageSortOrder->FillSortLists();
    pageAdjustments->FillAdjustments();
    pageHistory->FillHistory();
}

void TMaintenancePage::FillResults() {
    const Division& div = context_.Div();
    const bool all = cbAllFixtures->isChecked();
    const MatchCounter counter(div);
    std::vector<int> listed;
    for (int m = 1; m <= div.MatchCount(); ++m)
        if (all || div.Match(m).Played != 0 || counter.At(m).Mark != StateMark::None)
            listed.push_back(m);
    sgResults->clearContents();
    sgResults->setRowCount(std::max<int>(1, static_cast<int>(listed.size())));
    for (int r = 0; r < sgResults->rowCount(); ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            if (c >= ColHomeGoals && c != ColState)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            sgResults->setItem(r, c, item);
        }
    sgResults->item(0, ColDate)->setData(MatchRole, 0);
    int row = 0;
    MarksSeen marks;
    for (int m : listed) {
        const TMatchRec& match = div.Match(m);
        const CountedMatch c = counter.At(m);
        sgResults->item(row, 0)->setText(match.Played != 0 || match.MatchDate != 0
                                             ? QString::fromStdString(DayToText(match.MatchDate))
                                             : QString());
        sgResults->item(row, 1)->setText(TeamText(div, match.HomeTeam));
        sgResults->item(row, 2)->setText(TeamText(div, match.AwayTeam));
        // The goals of a result, or of an award (W and L without a score); none of a fixture.
        if (match.Played != 0 || c.How == Counting::Awarded) {
            const std::array<std::string, 5> cells = GameRowCells(div, m);
            sgResults->item(row, ColHomeGoals)
                ->setText(QString::fromStdString(
                    c.How == Counting::Awarded ? cells[3] : std::to_string(match.HomeGoals)));
            sgResults->item(row, ColAwayGoals)
                ->setText(QString::fromStdString(
                    c.How == Counting::Awarded ? cells[4] : std::to_string(match.AwayGoals)));
        }
        if (c.Mark != StateMark::None) {
            const QString state = QString::fromStdString(MatchStateText(div, m, c));
            QTableWidgetItem* cell = sgResults->item(row, ColState);
            cell->setText(QString::fromStdString(StateMarkTitle(c.Mark)));
            cell->setToolTip(state);
            marks.Add(c.Mark);
        }
        sgResults->item(row, ColDate)->setData(MatchRole, m);
        ++row;
    }
    lblMarks->setText(QString::fromStdString(MarksLegend(marks)));
    sgResults->setCurrentCell(0, 0);
    sgResults->scrollToTop();
    ShowMatchState();
}

void TMaintenancePage::ShowMatchState() {
    const Division& div = context_.Div();
    const int m = SelectedMatch();
    const QTableWidgetItem* state =
        m > 0 ? sgResults->item(sgResults->currentRow(), ColState) : nullptr;
    lblMatchState->setText(
        state && !state->toolTip().isEmpty()
            ? pageparts::TeamsText(div, div.Match(m).HomeTeam, div.Match(m).AwayTeam) +
                  QStringLiteral(": ") + state->toolTip()
            : QString());
}

void TMaintenancePage::RefillResults(int match) {
    FillResults();
    for (int r = 0; r < sgResults->rowCount(); ++r)
        if (sgResults->item(r, ColDate)->data(MatchRole).toInt() == match) {
            sgResults->setCurrentCell(r, 0);
            sgResults->scrollToItem(sgResults->item(r, 0));
            break;
        }
    ShowMatchState();
}

// ---- Tab changes --------------------------------------------------------------------------

bool TMaintenancePage::TabbedNotebook1Change(int) {
    if (context_.SortRulesEdited) {
        pageSortOrder->SortUpdate();
        if (context_.SortRulesEdited) return false;
    }
    return true;
}

// ---- "&Table" -----------------------------------------------------------------------------

// The name and window title follow through the change's signal.
void TMaintenancePage::edtTableNameChange() {
    const std::string name = edtTableName->text().toStdString();
    if (!NameProblem(name).empty()) return;
    context_.ChangeDivision({TDivisionChange::TableNameChanged}, [&](Division& div) {
        if (name == div.TableNameUtf8()) return false;
        SetTableName(div, name);
        return true;
    });
}

void TMaintenancePage::lbOwnTeamClick() {
    const int row = lbOwnTeam->currentRow();
    context_.ChangeDivision({TDivisionChange::OwnTeamChanged}, [row](Division& div) {
        if (row < 0 || row == div.Header.OwnTeam) return false;
        div.Header.OwnTeam = static_cast<std::uint8_t>(row);
        return true;
    });
}

void TMaintenancePage::StorePlaces(std::uint8_t TDivHeader::*field, int value) {
    context_.ChangeDivision({TDivisionChange::PlacesChanged}, [field, value](Division& div) {
        if (div.Header.*field == value) return false;
        div.Header.*field = static_cast<std::uint8_t>(value);
        return true;
    });
}

void TMaintenancePage::spPromoteChange() {
    StorePlaces(&TDivHeader::Promoted, spPromote->value());
}

void TMaintenancePage::spPlayoffChange() {
    StorePlaces(&TDivHeader::PlayoffPlaces, spPlayoff->value());
}

void TMaintenancePage::spRelagateChange() {
    StorePlaces(&TDivHeader::Relegated, spRelagate->value());
}

// ---- "&Results" ---------------------------------------------------------------------------

int TMaintenancePage::SelectedMatch() const {
    const int row = sgResults->currentRow();
    const QTableWidgetItem* item = row >= 0 ? sgResults->item(row, ColDate) : nullptr;
    const int match = item ? item->data(MatchRole).toInt() : 0;
    return match >= 1 && match <= context_.Div().MatchCount() ? match : 0;
}

int TMaintenancePage::SelectedResult() const {
    const int m = SelectedMatch();
    if (m > 0 && context_.Div().Match(m).Played != 0) return m;
    platform::Beep();
    return 0;
}

void TMaintenancePage::btnChDateClick() {
    const int m = SelectedResult();
    if (m <= 0) return;
    const Division& div = context_.Div();
    // The button's left and top edges, taken as a point of the window's client area.
    const QPoint corner = context_.Window().mapToGlobal(btnChDate->pos());
    const double picked = PickDate(div.Match(m).MatchDate, corner);
    if (picked == 0 || !context_.ChangeDivision(
                           {TDivisionChange::ResultCorrected, m},
                           [&](Division& edited) { return ChangeResultDate(edited, m, picked); }))
        return;
    sgResults->item(sgResults->currentRow(), ColDate)
        ->setText(QString::fromStdString(DayToText(div.Match(m).MatchDate)));
}

void TMaintenancePage::btnChScoreClick() {
    const int m = SelectedResult();
    if (m <= 0) return;
    const Division& div = context_.Div();
    const TMatchRec& match = div.Match(m);
    const QString teams = pageparts::TeamsText(div, match.HomeTeam, match.AwayTeam);
    const std::optional<ScoreAnswer> score =
        AskChangeScore(teams, match.HomeGoals, match.AwayGoals);
    if (!score ||
        !context_.ChangeDivision({TDivisionChange::ResultCorrected, m}, [&](Division& edited) {
            return ChangeResultScore(edited, m, score->Home, score->Away);
        }))
        return;
    const int row = sgResults->currentRow();
    sgResults->item(row, ColHomeGoals)->setText(Decimal(match.HomeGoals));
    sgResults->item(row, ColAwayGoals)->setText(Decimal(match.AwayGoals));
}

void TMaintenancePage::btnRemoveClick() {
    const int m = SelectedResult();
    if (m <= 0) return;
    const Division& div = context_.Div();
    const TMatchRec& match = div.Match(m);
    const QString question =
        tr("Cancel result for %1").arg(pageparts::TeamsText(div, match.HomeTeam, match.AwayTeam));
    if (platform::ShowMessage(platform::MsgKind::Confirmation, question,
                              platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    QTableWidgetItem* date = sgResults->item(sgResults->currentRow(), ColDate);
    date->setText(tr(NotAvailable));
    date->setData(MatchRole, 0);
    context_.ChangeDivision({TDivisionChange::ResultTakenBack, m},
                            [m](Division& edited) { return CancelResult(edited, m); });
}

// ---- "Tea&ms" -----------------------------------------------------------------------------

void TMaintenancePage::lbTeamsDblClick() {
    const QListWidgetItem* item = lbTeams->currentItem();
    if (!item || !item->isSelected()) {
        platform::Beep();
        return;
    }
    EditTeamIndex = lbTeams->row(item);
    edTeam->setEnabled(true);
    edTeam->setText(item->text());
    btnUpTeam->setEnabled(true);
    edTeam->setFocus();
}

void TMaintenancePage::edTeamChange() {
    btnUpTeam->setEnabled(!edTeam->text().isEmpty());
}

// The other lists of the team names follow through the change's signal.
void TMaintenancePage::btnUpTeamClick() {
    const QString text = edTeam->text();
    const std::string name = text.toStdString();
    if (EditTeamIndex < 0 || EditTeamIndex >= context_.Div().TeamCount() ||
        !NameProblem(name).empty())
        return;
    const int team = EditTeamIndex + 1;
    lbTeams->item(EditTeamIndex)->setText(text);
    btnUpTeam->setEnabled(false);
    edTeam->clear();
    edTeam->setEnabled(false);
    lbTeams->setFocus();
    context_.ChangeDivision({TDivisionChange::TeamRenamed, 0, team}, [&](Division& div) {
        SetTeamName(div, team, name);
        return true;
    });
}

void TMaintenancePage::ShowTeamState() {
    const Division& div = context_.Div();
    const int team = lbTeams->currentRow() + 1;
    const TTeamState* w = team >= 1 && team <= div.TeamCount() ? div.States.OfTeam(team) : nullptr;
    btnWithdraw->setEnabled(team >= 1 && team <= div.TeamCount() && !w);
    btnUndoWithdraw->setEnabled(w != nullptr);
    lblTeamState->setText(w ? QString::fromStdString(WithdrawalText(div, *w)) : QString());
}

void TMaintenancePage::btnWithdrawClick() {
    const Division& div = context_.Div();
    const int team = lbTeams->currentRow() + 1;
    if (team < 1 || team > div.TeamCount() || div.States.OfTeam(team)) {
        platform::Beep();
        return;
    }
    TfrmWithdraw dialog(&context_.Window());
    dialog.lblTeam->setText(TeamText(div, team));
    dialog.OnOK = [&] {
        WithdrawalRequest request;
        request.Kind = dialog.Kind();
        request.Reason = ReasonBytes(*dialog.edReason);
        if (!dialog.edDate->Date(request.Date)) {
            platform::ShowMessage(platform::MsgKind::Warning,
                                  tr("The date of the withdrawal is not a date."));
            return false;
        }
        Outcome done = Outcome::Success();
        context_.ChangeDivision({TDivisionChange::WithdrawalChanged, 0, team},
                                [&](Division& edited) {
                                    bool changed = false;
                                    done = Withdraw(edited, team, request, &changed);
                                    return changed;
                                });
        if (!done)
            platform::ShowMessage(platform::MsgKind::Warning,
                                  QString::fromStdString(done.message()));
        return done.ok();
    };
    platform::RunModal(dialog);
    ShowTeamState();
}

void TMaintenancePage::btnUndoWithdrawClick() {
    const Division& div = context_.Div();
    const int team = lbTeams->currentRow() + 1;
    if (team < 1 || team > div.TeamCount() || !div.States.OfTeam(team)) {
        platform::Beep();
        return;
    }
    const QString question = tr("Undo the withdrawal of %1?").arg(TeamText(div, team));
    if (platform::ShowMessage(platform::MsgKind::Confirmation, question,
                              platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    Outcome done = Outcome::Success();
    context_.ChangeDivision({TDivisionChange::WithdrawalChanged, 0, team}, [&](Division& edited) {
        bool changed = false;
        done = UndoWithdrawal(edited, team, &changed);
        return changed;
    });
    if (!done)
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(done.message()));
    ShowTeamState();
}
