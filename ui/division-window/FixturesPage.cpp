#include "ui/division-window/FixturesPage.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTreeWidget>
#include <algorithm>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/engine/counted.h"
#include "core/export/calendarfeeds.h"
#include "core/states/statetexts.h"
#include "core/table/tablelayout.h"
#include "platform/platform.h"
#include "ui/dialogs/CalendarDialogs.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/MatchStateActions.h"
#include "ui/division-window/PageParts.h"

namespace {

using pageparts::ButtonHeight;
using pageparts::ButtonLeft;
using pageparts::ButtonWidth;

constexpr int RoleMatch = Qt::UserRole;
constexpr int RoleRound = Qt::UserRole + 1;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

bool Refused(const Outcome& o) {
    if (o) return false;
    platform::ShowMessage(platform::MsgKind::Warning, Text(o.message()));
    return true;
}

}  // namespace

TFixturesPage::TFixturesPage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    panFixtures = pageparts::MakeTextPanel(this, QRect(24, 8, 417, 25));
    tvFixtures = new QTreeWidget(this);
    tvFixtures->setGeometry(24, 40, 417, 400);
    tvFixtures->setFont(pageparts::SmallQFont());
    tvFixtures->setColumnCount(6);
    tvFixtures->setHeaderLabels(
        {tr("Date"), tr("Time"), tr("Home"), tr("Away"), tr("Score"), tr("State")});
    tvFixtures->setRootIsDecorated(true);
    tvFixtures->setIndentation(12);
    tvFixtures->setUniformRowHeights(true);
    tvFixtures->setAllColumnsShowFocus(true);
    tvFixtures->header()->setStretchLastSection(false);
    lblFxState = new QLabel(this);
    lblFxState->setFont(pageparts::SmallQFont());
    lblFxState->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    connect(tvFixtures, &QTreeWidget::currentItemChanged, this, &TFixturesPage::ShowState);

    Panel7 = pageparts::MakeButtonPanel(this);
    btnFxMake = pageparts::MakePanelButton(Panel7, tr("Regenerate..."), 24);
    btnFxRedate = pageparts::MakePanelButton(Panel7, tr("Re-date..."), 64);
    btnFxRedate->setToolTip(tr("Give a stretch of rounds new dates"));
    btnFxMove = pageparts::MakePanelButton(Panel7, tr("Move..."), 104);
    btnFxMove->setToolTip(tr("Move the chosen match to another date"));
    btnFxAward =
        pageparts::MakePanelButton(Panel7, statepages::StateCaption(statepages::AwardCaption), 154);
    btnFxVoid =
        pageparts::MakePanelButton(Panel7, statepages::StateCaption(statepages::VoidCaption), 194);
    btnFxAbandon = pageparts::MakePanelButton(
        Panel7, statepages::StateCaption(statepages::AbandonCaption), 234);
    btnFxPostpone = pageparts::MakePanelButton(
        Panel7, statepages::StateCaption(statepages::PostponeCaption), 274);
    btnFxClearState =
        pageparts::MakePanelButton(Panel7, statepages::StateCaption(statepages::ClearCaption), 314);
    btnExit7 = new QPushButton(tr("Exit"), Panel7);
    btnExit7->setGeometry(ButtonLeft, LeagueButtonTopsFor(494).Exit, ButtonWidth, ButtonHeight);
    btnExit7->setAutoDefault(false);
    btnExit7->setToolTip(tr("Exit back to main form"));
    // The panel as wide as the longer of the first button's captions needs.
    setMinimumWidth(pageparts::DesignClient.width() + pageparts::FitPanel(Panel7));
    btnFxMake->setText(tr("Make..."));

    setTabOrder(tvFixtures, btnFxMake);
    setTabOrder(btnFxMake, btnFxRedate);
    setTabOrder(btnFxRedate, btnFxMove);
    setTabOrder(btnFxMove, btnFxAward);
    setTabOrder(btnFxAward, btnFxVoid);
    setTabOrder(btnFxVoid, btnFxAbandon);
    setTabOrder(btnFxAbandon, btnFxPostpone);
    setTabOrder(btnFxPostpone, btnFxClearState);
    setTabOrder(btnFxClearState, btnExit7);
    const auto act = [this](QPushButton* button, auto action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (action(context_, CurrentMatch())) FillFixtures();
        });
    };
    act(btnFxAward, [](TDivisionContext& c, int m) { return statepages::AwardMatch(c, m); });
    act(btnFxVoid, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Void);
    });
    act(btnFxAbandon, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Abandoned);
    });
    act(btnFxPostpone, [](TDivisionContext& c, int m) {
        return statepages::SetMatchStateWithReason(c, m, MatchState::Postponed);
    });
    act(btnFxClearState,
        [](TDivisionContext& c, int m) { return statepages::ClearMatchState(c, m); });

    connect(btnFxMake, &QPushButton::clicked, this, &TFixturesPage::btnFxMakeClick);
    connect(btnFxRedate, &QPushButton::clicked, this, &TFixturesPage::btnFxRedateClick);
    connect(btnFxMove, &QPushButton::clicked, this, &TFixturesPage::btnFxMoveClick);
    connect(tvFixtures, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem*, int) {
        if (CurrentMatch() != 0) btnFxMoveClick();
    });
    connect(btnExit7, &QPushButton::clicked, &context_, &TDivisionContext::Exit);

    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageFixtures) FillFixtures();
    });
    context_.RegisterPage(
        TDivisionContext::PageFixtures, this,
        TDivisionContext::PageCaption(TDivisionContext::PageFixtures),
        [this] {
            FillFixtures();
            tvFixtures->setFocus();
        },
        [this] { Layout(); });
}

void TFixturesPage::Layout() {
    const QSize client = context_.Window().size();
    pageparts::PlaceButtonPanel(Panel7, client);
    btnExit7->move(btnExit7->x(), LeagueButtonTopsFor(client.height()).Exit);
    const int width = std::max(0, Panel7->x() - 2 * tvFixtures->x());
    panFixtures->resize(width, panFixtures->height());
    // The state's mark beside the score; its words under the list. A column is as wide as its
    // title needs, the design's width the least; the names share what is left.
    int widths[6] = {84, 44, 0, 0, 44, 36};
    const QHeaderView* header = tvFixtures->header();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int c : {0, 1, 4, 5})
        widths[c] = std::max(
            widths[c],
            header->fontMetrics().horizontalAdvance(tvFixtures->headerItem()->text(c)) + margins);
    const int names =
        std::max(80, (width - widths[0] - widths[1] - widths[4] - widths[5] - 24) / 2);
    widths[2] = widths[3] = names;
    for (int c = 0; c < 6; ++c) tvFixtures->setColumnWidth(c, widths[c]);
    const int listHeight =
        std::max(0, client.height() - pageparts::TabSetHeight - tvFixtures->y() - 12 - 36);
    tvFixtures->resize(width, listHeight);
    lblFxState->setGeometry(tvFixtures->x(), tvFixtures->y() + listHeight + 4, width, 32);
}

void TFixturesPage::FillFixtures() {
    const Division& div = context_.Div();
    const int keep = CurrentMatch();
    tvFixtures->clear();
    const bool has = !div.Calendar.empty();
    btnFxMake->setText(has ? tr("Regenerate...") : tr("Make..."));
    btnFxMake->setToolTip(has ? tr("Draw the calendar again, keeping played rounds")
                              : tr("Make the season calendar"));
    btnFxRedate->setEnabled(has);
    btnFxMove->setEnabled(has);
    for (QPushButton* b : {btnFxAward, btnFxVoid, btnFxAbandon, btnFxPostpone, btnFxClearState})
        b->setEnabled(has);
    if (!has) {
        panFixtures->setText(tr("This division has no calendar yet"));
        lblFxState->clear();
        return;
    }
    QTreeWidgetItem* roundItem = nullptr;
    QTreeWidgetItem* current = nullptr;
    int round = -1;
    double first = 0;
    double last = 0;
    const MatchCounter counter(div);
    MarksSeen marks;
    for (int m : CalendarOrder(div)) {
        const TCalendarMatch& planned = div.Calendar.Match(m);
        const TMatchRec& rec = div.Match(m);
        if (planned.Round != round || !roundItem) {
            round = planned.Round;
            roundItem = new QTreeWidgetItem(tvFixtures);
            roundItem->setText(0, round != 0 ? tr("Round %1").arg(round) : tr("No round"));
            roundItem->setFirstColumnSpanned(true);
            roundItem->setData(0, RoleRound, round);
            roundItem->setExpanded(true);
        }
        auto* item = new QTreeWidgetItem(roundItem);
        item->setText(0, planned.Date != 0 ? Text(DayToText(planned.Date)) : QString());
        item->setText(1, Text(KickOffText(planned.KickOff)));
        item->setText(2, QString::fromStdString(div.TeamNameUtf8(rec.HomeTeam)));
        item->setText(3, QString::fromStdString(div.TeamNameUtf8(rec.AwayTeam)));
        const CountedMatch c = counter.At(m);
        if (c.How == Counting::Awarded)
            item->setText(4, c.WithGoals ? QStringLiteral("%1-%2").arg(c.HomeGoals).arg(c.AwayGoals)
                                         : (c.Outcome == HomeWin ? tr("W-L") : tr("L-W")));
        else if (rec.Played != 0)
            item->setText(4, QStringLiteral("%1-%2").arg(rec.HomeGoals).arg(rec.AwayGoals));
        // A postponed match says the date it was planned for: moved, it shows both.
        if (c.Mark != StateMark::None) {
            item->setText(5, Text(StateMarkTitle(c.Mark)));
            item->setToolTip(5, Text(MatchStateText(div, m, c)));
            marks.Add(c.Mark);
        }
        item->setData(0, RoleMatch, m);
        item->setData(0, RoleRound, round);
        if (m == keep) current = item;
        if (planned.Date != 0) {
            first = first == 0 ? planned.Date : std::min(first, planned.Date);
            last = std::max(last, planned.Date);
        }
    }
    panFixtures->setText(tr("%1 rounds, %2 to %3")
                             .arg(div.Calendar.Rounds())
                             .arg(Text(DayToText(first)), Text(DayToText(last))));
    legend_ = Text(MarksLegend(marks));
    tvFixtures->setCurrentItem(current ? current : tvFixtures->topLevelItem(0));
    ShowState();
}

void TFixturesPage::ShowState() {
    const Division& div = context_.Div();
    const int m = CurrentMatch();
    const QTreeWidgetItem* item = tvFixtures->currentItem();
    QString text = item && m != 0 && !item->toolTip(5).isEmpty()
                       ? pageparts::TeamsText(div, div.Match(m).HomeTeam, div.Match(m).AwayTeam) +
                             QStringLiteral(": ") + item->toolTip(5)
                       : QString();
    if (!legend_.isEmpty()) text += QStringLiteral("\n") + legend_;
    lblFxState->setText(text);
}

int TFixturesPage::CurrentMatch() const {
    const QTreeWidgetItem* item = tvFixtures->currentItem();
    return item ? item->data(0, RoleMatch).toInt() : 0;
}

int TFixturesPage::CurrentRound() const {
    const QTreeWidgetItem* item = tvFixtures->currentItem();
    return item ? item->data(0, RoleRound).toInt() : 0;
}

void TFixturesPage::btnFxMakeClick() {
    const Division& div = context_.Div();
    TfrmCalendarOptions dialog(&context_.Window());
    QStringList teams;
    for (int t = 1; t <= div.TeamCount(); ++t) teams << QString::fromStdString(div.TeamNameUtf8(t));
    dialog.ShowPlan(teams, div.Calendar.empty() ? TCalendarPlan{} : div.Calendar.Plan);
    dialog.OnOK = [&] {
        TCalendarPlan plan;
        if (!dialog.ReadPlan(plan)) return false;
        plan.Seed = NewCalendarSeed();  // another draw
        Outcome made = Outcome::Success();
        context_.ChangeDivision({TDivisionChange::CalendarChanged}, [&](Division& edited) {
            made = MakeCalendar(edited, plan);
            return made.ok();
        });
        return !Refused(made);
    };
    if (platform::RunModal(dialog) == QDialog::Accepted) FillFixtures();
}

void TFixturesPage::btnFxRedateClick() {
    const Division& div = context_.Div();
    if (div.Calendar.empty()) {
        platform::Beep();
        return;
    }
    const int rounds = div.Calendar.Rounds();
    const int from = std::max(1, CurrentRound());
    TfrmRedate dialog(&context_.Window());
    dialog.seFrom->setRange(1, rounds);
    dialog.seTo->setRange(1, rounds);
    dialog.seFrom->setValue(from);
    dialog.seTo->setValue(rounds);
    double date = 0;
    for (int m : CalendarSelection(div, from, 0)) date = div.Calendar.Match(m).Date;
    dialog.edFirst->SetDate(date);
    dialog.seEvery->setValue(div.Calendar.Plan.Dates.Every);
    dialog.OnOK = [&] {
        double first = 0;
        if (!dialog.edFirst->Date(first) || first == 0) {
            platform::ShowMessage(platform::MsgKind::Warning,
                                  tr("The date of the round is not a date."));
            return false;
        }
        const DatePlan plan{first, dialog.seEvery->value(), div.Calendar.Plan.Dates.LeftOut};
        Outcome done = Outcome::Success();
        context_.ChangeDivision({TDivisionChange::CalendarChanged}, [&](Division& edited) {
            const TCalendar before = edited.Calendar;
            done = RedateRounds(edited, dialog.seFrom->value(), dialog.seTo->value(), plan);
            return done.ok() && edited.Calendar != before;
        });
        return !Refused(done);
    };
    if (platform::RunModal(dialog) == QDialog::Accepted) FillFixtures();
}

void TFixturesPage::btnFxMoveClick() {
    const Division& div = context_.Div();
    const int m = CurrentMatch();
    if (m == 0) {
        platform::Beep();
        return;
    }
    TfrmMoveMatch dialog(&context_.Window());
    dialog.lblMatch->setText(
        pageparts::TeamsText(div, div.Match(m).HomeTeam, div.Match(m).AwayTeam));
    dialog.edDate->SetDate(div.Calendar.Match(m).Date);
    dialog.edTime->setText(Text(KickOffText(div.Calendar.Match(m).KickOff)));
    dialog.OnOK = [&] {
        double date = 0;
        std::uint16_t kickOff = NoKickOff;
        const QString time = dialog.edTime->text().trimmed();
        if (!dialog.edDate->Date(date) || date == 0 ||
            (!time.isEmpty() && !ReadKickOff(time.toStdString(), kickOff))) {
            platform::ShowMessage(
                platform::MsgKind::Warning,
                tr("Give the new date, and the kick-off time as HH:MM or nothing"));
            return false;
        }
        Outcome done = Outcome::Success();
        context_.ChangeDivision({TDivisionChange::CalendarChanged, m}, [&](Division& edited) {
            const TCalendarMatch before = edited.Calendar.Match(m);
            done = MoveMatch(edited, m, date, kickOff);
            return done.ok() && edited.Calendar.Match(m) != before;
        });
        return !Refused(done);
    };
    if (platform::RunModal(dialog) == QDialog::Accepted) FillFixtures();
}
