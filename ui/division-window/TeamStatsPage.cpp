#include "ui/division-window/TeamStatsPage.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/settings/settings.h"
#include "core/states/statetexts.h"
#include "core/stats/teamstats.h"
#include "platform/canvas.h"
#include "platform/platform.h"
#include "ui/common/TeamComboBox.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/GamesCellDelegate.h"
#include "ui/division-window/PageParts.h"
#include "ui/printouts/TeamReportPrintout.h"
#include "ui/stats/GraphWindow.h"

namespace {

using pageparts::ButtonLeft;
constexpr int GridRowHeight = 16;
constexpr int GridLine = 1;
constexpr int GamesColumnWidths[5] = {53, 154, 158, 23, 20};

QFont LabelFont() {
    return pageparts::SmallQFont();
}

QLabel* MakeLabel(QWidget* parent, const QString& text, int x, int y, int w = 0, int h = 16) {
    auto* label = new QLabel(text, parent);
    label->setFont(LabelFont());
    // Captions take their text's width and the value labels' height, so both share a line.
    label->setGeometry(x, y, w > 0 ? w : label->sizeHint().width(), h);
    return label;
}

// The room a caption of the small font takes, and the least gap between it and its value.
int TextWidth(const QString& text) {
    return QFontMetrics(LabelFont()).horizontalAdvance(text);
}
constexpr int CaptionGap = 3;
// Where the designed values stand after "Home:" and "Away:".
constexpr int ValueLeft = 48;

QString Number(int v) {
    return QString::number(v);
}

}  // namespace

TTeamStatsPage::TTeamStatsPage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    Label7 = MakeLabel(this, tr("Select Team:"), 16, 16);
    SelTeamList = new TTeamComboBox(this);
    SelTeamList->setFont(LabelFont());
    SelTeamList->setGeometry(std::max(120, Label7->x() + Label7->width() + 8), 12, 217, 20);
    SelTeamList->setMaxVisibleItems(24);
    Label7->setBuddy(SelTeamList);

    // The values follow the wider of "Home:" and "Away:"; the opponents' names give up the room.
    const QString home = tr("Home:"), away = tr("Away:");
    const int homeAwayShift =
        std::max(0, 8 + std::max(TextWidth(home), TextWidth(away)) + CaptionGap - ValueLeft);
    const auto scores = [&](QGroupBox* box, QLabel*& homeGoals, QLabel*& awayGoals,
                            QLabel*& homeTeam, QLabel*& awayTeam) {
        MakeLabel(box, home, 8, 20);
        MakeLabel(box, away, 8, 40);
        const int goals = ValueLeft + homeAwayShift, name = goals + 16;
        const int nameWidth = box->width() - 8 - name;
        homeGoals = MakeLabel(box, {}, goals, 20, 17, 16);
        awayGoals = MakeLabel(box, {}, goals, 40, 17, 16);
        homeTeam = MakeLabel(box, {}, name, 20, nameWidth, 16);
        awayTeam = MakeLabel(box, {}, name, 40, nameWidth, 16);
    };
    GroupBox1 = pageparts::MakeGroupBox(this, tr("Highest Score (For)"), 8, 40, 217, 65);
    scores(GroupBox1, hfHome, hfAway, hfHomeTeam, hfAwayTeam);
    GroupBox2 = pageparts::MakeGroupBox(this, tr("Highest Score (Against)"), 232, 40, 225, 65);
    scores(GroupBox2, haHome, haAway, haHomeTeam, haAwayTeam);

    GroupBox4 = pageparts::MakeGroupBox(this, tr("Current Form"), 8, 112, 217, 65);
    MakeLabel(GroupBox4, home, 8, 20);
    MakeLabel(GroupBox4, away, 8, 40);
    const int form = std::max(64, 8 + std::max(TextWidth(home), TextWidth(away)) + CaptionGap);
    hForm = MakeLabel(GroupBox4, {}, form, 20, GroupBox4->width() - 8 - form, 16);
    aForm = MakeLabel(GroupBox4, {}, form, 40, GroupBox4->width() - 8 - form, 16);

    GroupBox5 = pageparts::MakeGroupBox(this, tr("Points Progress"), 232, 112, 225, 129);
    PointsGraph = new platform::PaintBox(GroupBox5);
    PointsGraph->setGeometry(8, 16, GraphWidth, GraphHeight);
    PointsGraph->setToolTip(tr("Double Click for expanded view"));
    PointsGraph->OnPaint = [this](platform::Canvas& canvas) { PointsGraphPaint(canvas); };
    PointsGraph->OnDblClick = [this] { PointsGraphDblClick(); };

    // The record in three columns of a caption and its value, each column as designed or
    // moved right by a longer caption before it. Where the record needs more room than designed,
    // the groups on the left widen and those on the right move over.
    GroupBox6 = pageparts::MakeGroupBox(this, QString(), 8, 184, 217, 57);
    const QString captions[2][3] = {{tr("Played:"), tr("Points:"), tr("Goals:")},
                                    {tr("Won:"), tr("Drawn:"), tr("Lost:")}};
    QLabel** values[2][3] = {{&lblPlayed, &lblPoints, &lblGoals}, {&lblWon, &lblDrawn, &lblLost}};
    constexpr int RecordCaptionLefts[3] = {8, 80, 152}, RecordValueLefts[3] = {48, 120, 192};
    constexpr int RecordTops[2] = {12, 32};
    const int valueWidth = TextWidth(QStringLiteral("-000")) + 2;
    int right = 0;
    for (int c = 0; c < 3; ++c) {
        const int captionLeft = std::max(RecordCaptionLefts[c], right);
        const int widest = std::max(TextWidth(captions[0][c]), TextWidth(captions[1][c]));
        const int valueLeft = std::max(RecordValueLefts[c], captionLeft + widest + CaptionGap);
        for (int r = 0; r < 2; ++r) {
            MakeLabel(GroupBox6, captions[r][c], captionLeft, RecordTops[r]);
            *values[r][c] = MakeLabel(GroupBox6, {}, valueLeft, RecordTops[r], valueWidth, 16);
        }
        right = valueLeft + valueWidth;
    }
    if (const int wider = right - GroupBox6->width(); wider > 0) {
        for (QGroupBox* box : {GroupBox1, GroupBox4, GroupBox6})
            box->resize(box->width() + wider, box->height());
        for (QGroupBox* box : {GroupBox2, GroupBox5}) box->move(box->x() + wider, box->y());
    }

    PlayedBox = pageparts::MakeGroupBox(this, tr("Games Played"), 8, 240, 449, 129);
    GamesGrid = new QTableWidget(PlayedBox);
    GamesGrid->setGeometry(8, 18, 433, 103);
    GamesGrid->setFont(LabelFont());
    GamesGrid->horizontalHeader()->hide();
    GamesGrid->verticalHeader()->hide();
    GamesGrid->horizontalHeader()->setMinimumSectionSize(1);
    GamesGrid->verticalHeader()->setMinimumSectionSize(1);
    GamesGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GamesGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GamesGrid->verticalHeader()->setDefaultSectionSize(GridRowHeight + GridLine);
    GamesGrid->setShowGrid(true);
    GamesGrid->setWordWrap(false);
    GamesGrid->setTabKeyNavigation(false);  // Tab goes on to the buttons
    GamesGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GamesGrid->setSelectionMode(QAbstractItemView::NoSelection);
    GamesGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    GamesGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GamesGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GamesGrid->setColumnCount(5);
    for (int c = 0; c < 5; ++c) GamesGrid->setColumnWidth(c, GamesColumnWidths[c] + GridLine);
    GamesGrid->setRowCount(1);
    GamesGrid->setItemDelegate(new TGamesCellDelegate(*this, GamesGrid));

    ButtonPanel = pageparts::MakeButtonPanel(this);
    btnGraph = pageparts::MakePanelButton(ButtonPanel, tr("Graph"), 288);
    btnTSPrint = pageparts::MakePanelButton(ButtonPanel, tr("Print"), 328);
    btnExit2 = pageparts::MakePanelButton(ButtonPanel, tr("Exit"), 376);

    connect(SelTeamList, &QComboBox::currentIndexChanged, this, &TTeamStatsPage::SelTeamListChange);
    connect(btnGraph, &QPushButton::clicked, this, &TTeamStatsPage::PointsGraphDblClick);
    connect(btnTSPrint, &QPushButton::clicked, this, &TTeamStatsPage::btnTSPrintClick);
    connect(btnExit2, &QPushButton::clicked, &context_, &TDivisionContext::Exit);
    connect(&context_, &TDivisionContext::teamRenamed, this, &TTeamStatsPage::RebuildTeamList);
    connect(&context_, &TDivisionContext::teamSelected, this, &TTeamStatsPage::SelectTeam);
    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageTeamStats) ShowStats();
    });

    context_.RegisterPage(
        TDivisionContext::PageTeamStats, this,
        TDivisionContext::PageCaption(TDivisionContext::PageTeamStats), [this] { SetUp(); },
        [this] { Layout(); }, [this] { Opening(); });
}

void TTeamStatsPage::Opening() {
    GraphTeam = 0;
    GameList.Count = 0;
    RebuildTeamList();
    const Division& div = context_.Div();
    const QSignalBlocker block(SelTeamList);
    const int own = div.Header.OwnTeam;
    SelTeamList->setCurrentIndex(own > 0 ? own - 1 : (SelTeamList->count() > 0 ? 0 : -1));
    PointsGraph->update();
}

void TTeamStatsPage::SetUp() {
    ShowStats();
    SelTeamList->setFocus();
}

void TTeamStatsPage::ShowStats() {
    // The order of all games played up to today, which the graph window reads.
    context_.FillTable(Today(), 0, 0);
    const int index = SelTeamList->currentIndex();
    if (index >= 0) TeamStats(index + 1);
}

void TTeamStatsPage::Layout() {
    const int clientHeight = context_.Window().height();
    const int tabSet = pageparts::TabSetHeight;
    pageparts::PlaceButtonPanel(ButtonPanel, context_.Window().size());

    const int boxHeight = std::max(0, clientHeight - (tabSet + 16) - PlayedBox->y());
    PlayedBox->resize(PlayedBox->width(), boxHeight);
    GamesGrid->resize(GamesGrid->width(), std::max(0, boxHeight - 24));

    const int exitTop = clientHeight - 70;
    btnExit2->move(ButtonLeft, exitTop);
    btnTSPrint->move(ButtonLeft, exitTop - 40);
    btnGraph->move(ButtonLeft, exitTop - 80);
}

void TTeamStatsPage::RebuildTeamList() {
    const Division& div = context_.Div();
    const QSignalBlocker block(SelTeamList);
    const int index = SelTeamList->currentIndex();
    SelTeamList->clear();
    for (int t = 1; t <= div.TeamCount(); ++t)
        SelTeamList->addItem(QString::fromStdString(div.TeamNameUtf8(t)));
    SelTeamList->setCurrentIndex(index < SelTeamList->count() ? index : -1);
}

void TTeamStatsPage::SelectTeam(int team) {
    const QSignalBlocker block(SelTeamList);
    SelTeamList->setCurrentIndex(team - 1);
}

void TTeamStatsPage::SelTeamListChange(int index) {
    if (index >= 0) TeamStats(index + 1);
}

void TTeamStatsPage::TeamStats(int team) {
    const Division& div = context_.Div();
    const TeamStatsResult result = ComputeTeamStats(div, team);
    Stats = result.Stats;
    GameList = result.GameList;

    GamesGrid->clearContents();
    GamesGrid->setRowCount(std::max(1, GameList.Count));
    for (int g = 1; g <= GameList.Count; ++g) {
        const int m = GameList.Entry(g);
        const std::array<std::string, 5> cells = GameRowCells(div, m);
        // An awarded match carries its mark after the goals, and says what it is.
        const std::string mark = div.States.NoneSet() ? std::string() : GameMark(div, m);
        const QString state =
            mark.empty() ? QString()
                         : QString::fromStdString(MatchStateText(div, m, MatchCounter(div).At(m)));
        for (int c = 0; c < 5; ++c) {
            QString text = QString::fromStdString(cells[static_cast<size_t>(c)]);
            if (c == 4 && !mark.empty()) text += QStringLiteral(" ") + QString::fromStdString(mark);
            auto* item = new QTableWidgetItem(text);
            item->setToolTip(state);
            GamesGrid->setItem(g - 1, c, item);
        }
    }
    GamesGrid->scrollToTop();

    auto best = [&](QLabel* goals, QLabel* name, int score, int opponent) {
        goals->setText(opponent > 0 ? Number(score) : QString());
        name->setText(opponent > 0 ? QString::fromStdString(div.TeamNameUtf8(opponent))
                                   : QString());
    };
    best(hfHome, hfHomeTeam, Stats.HiForHome, Stats.HiForHomeOpp);
    best(hfAway, hfAwayTeam, Stats.HiForAway, Stats.HiForAwayOpp);
    best(haHome, haHomeTeam, Stats.HiAgainstHome, Stats.HiAgainstHomeOpp);
    best(haAway, haAwayTeam, Stats.HiAgainstAway, Stats.HiAgainstAwayOpp);

    // The running totals, as the states count them.
    const CountedTotals totals = TeamTotals(div, team);
    lblPlayed->setText(Number(totals.GamesPlayed));
    lblPoints->setText(Number(totals.TotalPoints));
    lblGoals->setText(Number(Stats.GoalsFor));
    lblWon->setText(Number(Stats.Won));
    lblDrawn->setText(Number(Stats.Drawn));
    lblLost->setText(Number(Stats.Lost));
    hForm->setText(QString::fromStdString(FormText(Stats.HomeForm, Stats.HomeFormAwarded)));
    aForm->setText(QString::fromStdString(FormText(Stats.AwayForm, Stats.AwayFormAwarded)));
    const bool awarded = Stats.HomeFormAwarded != 0 || Stats.AwayFormAwarded != 0;
    GroupBox4->setTitle(
        awarded ? tr("Current Form, %1").arg(QString::fromStdString(AwardedFormNoteText()))
                : tr("Current Form"));

    GraphTeam = team;
    PointsGraph->update();
}

void TTeamStatsPage::GamesGridDrawCell(platform::Canvas& canvas, int col, int row,
                                       const QRect& rect) {
    const Division& div = context_.Div();
    const QTableWidgetItem* item = GamesGrid->item(row, col);
    const QString text = item ? item->text() : QString();
    platform::FontSpec font = pageparts::SmallFont();
    const int own = div.Header.OwnTeam;
    if (own > 0 && (col == 1 || col == 2) && text == QString::fromStdString(div.TeamNameUtf8(own)))
        font.Colour = platform::ToQColor(context_.ProgramSettings().Colour4);
    canvas.SetFont(font);
    canvas.SetBrush(GamesGrid->palette().color(QPalette::Base));
    canvas.FillRect(rect);
    canvas.TextOut(rect.left(), rect.top(), text);
}

void TTeamStatsPage::PointsGraphPaint(platform::Canvas& canvas) {
    const int w = PointsGraph->width();
    const int h = PointsGraph->height();
    const PointsGraphLayout graph = LayOutPointsGraph(context_.Div(), GraphTeam, GameList, w, h);
    if (!graph.Draw) return;
    canvas.SetPen(Qt::black, 1);
    canvas.MoveTo(graph.X0, 0);
    canvas.LineTo(graph.X0, h - 1);
    canvas.LineTo(graph.X0 + graph.UsedWidth, h - 1);
    for (int i = 0; i < graph.BarCount; ++i) {
        const PointsGraphBar& bar = graph.Bars[static_cast<size_t>(i)];
        canvas.SetBrush(platform::ToQColor(ResultColour(bar.Result)));
        canvas.Rectangle(bar.Left, bar.Top, bar.Right, bar.Bottom);
    }
}

void TTeamStatsPage::PointsGraphDblClick() {
    TfrmGraph graph(context_, SelTeamList->currentIndex(), &context_.Window());
    platform::RunModal(graph);
}

void TTeamStatsPage::btnTSPrintClick() {
    PrintTeamReport(this, context_.Div(), Stats, GameList);
}
