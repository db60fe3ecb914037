#include "ui/division-window/EnterResultsPage.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "core/calendar/calendaredits.h"
#include "core/division/dates.h"
#include "core/division/text.h"
#include "core/import/seasonbuild.h"
#include "core/results/resultentry.h"
#include "core/table/tablelayout.h"
#include "platform/platform.h"
#include "ui/common/ListPopupStyle.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/TeamComboBox.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/dialogs/ImportPreview.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/MatchdayList.h"
#include "ui/division-window/PageParts.h"

namespace {

using pageparts::ButtonHeight;
using pageparts::ButtonLeft;
using pageparts::ButtonWidth;

const char* const Instructions[] = {
    QT_TRANSLATE_NOOP("TEnterResultsPage", "To enter a set of results follow this procedure:"),
    QT_TRANSLATE_NOOP("TEnterResultsPage",
                      "1. Select the date of the matches by clicking the Calendar."),
    QT_TRANSLATE_NOOP("TEnterResultsPage", "2. Select the home team in the first dropdown box."),
    QT_TRANSLATE_NOOP("TEnterResultsPage", "3. Select the away team and enter the score"),
    QT_TRANSLATE_NOOP("TEnterResultsPage", "4. Click Update or press Enter."),
    QT_TRANSLATE_NOOP("TEnterResultsPage",
                      "5. Repeat steps 2 to 4 for all matches played on the same day."),
};

QLabel* NewLabel(const QString& text, QWidget* parent, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->adjustSize();
    // y is the baseline-ish top of the caption; centre it on the control beside it.
    label->move(x, y - 2);
    return label;
}

}  // namespace

TEnterResultsPage::TEnterResultsPage(TDivisionContext& context)
    : QWidget(context.PageParent()), context_(context) {
    Label4 = NewLabel(tr("Date matches were played:"), this, 8, 32);
    Date1 = new QLabel(this);
    Date1->setGeometry(192, 30, 57, 20);
    btnCal = new QToolButton(this);
    btnCal->setGeometry(256, 28, 25, 24);
    btnCal->setIcon(CalendarIcon());
    btnCal->setToolTip(tr("Set date of results to be entered"));
    btnCal->setFocusPolicy(Qt::StrongFocus);

    Bevel3 = new QFrame(this);
    Bevel3->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel3->setGeometry(0, 64, 472, 2);

    Label2 = NewLabel(tr("Game:"), this, 8, 88);
    HomeList = new TTeamComboBox(this);
    HomeList->setGeometry(72, 84, 169, 24);
    Label1 = NewLabel(tr("vs"), this, 256, 88);
    AwayList = new TTeamComboBox(this);
    AwayList->setGeometry(288, 84, 169, 24);
    // The drop-downs list every row without scrolling.
    for (QComboBox* list : {HomeList, AwayList}) list->setStyle(TListPopupStyle::Instance());

    Label3 = NewLabel(tr("Score:"), this, 144, 128);
    Score1 = new TScoreSpinEdit(MaxScore, this);
    Score1->setGeometry(200, 120, 41, 26);
    Label6 = NewLabel(QStringLiteral("-"), this, 264, 128);
    Score2 = new TScoreSpinEdit(MaxScore, this);
    Score2->setGeometry(288, 120, 41, 26);
    Score2->OnKeyDown = [this](int key) { return Score2KeyDown(key); };
    // Longer captions push the controls after them to the right; "Score:" ends before the score.
    const auto after = [](const QLabel* label, int designed) {
        return std::max(designed, label->x() + label->width() + 8);
    };
    Date1->move(after(Label4, Date1->x()), Date1->y());
    btnCal->move(Date1->x() + 64, btnCal->y());
    HomeList->move(after(Label2, HomeList->x()), HomeList->y());
    Label1->move(std::max(Label1->x(), HomeList->x() + HomeList->width() + 15), Label1->y());
    AwayList->move(after(Label1, AwayList->x()), AwayList->y());
    Label3->move(std::min(Label3->x(), Score1->x() - 8 - Label3->width()), Label3->y());

    Panel6 = new QFrame(this);
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel6->setGeometry(8, 176, 449, 153);
    auto* lines = new QVBoxLayout(Panel6);
    lines->setContentsMargins(12, 8, 8, 8);
    lines->setSpacing(2);
    int longest = 0;
    for (const char* line : Instructions) {
        auto* label = new QLabel(tr(line), Panel6);
        lines->addWidget(label);
        longest = std::max(longest, label->sizeHint().width());
    }
    lines->addStretch();
    // Wider where a longer text or a larger font needs it; the page asks for as much more room.
    const int instructionsGrow =
        std::max(0, longest + lines->contentsMargins().left() + lines->contentsMargins().right() +
                        2 * Panel6->frameWidth() - Panel6->width());
    Panel6->resize(Panel6->width() + instructionsGrow, Panel6->height());

    panResults = pageparts::MakeTextPanel(this, QRect(8, 344, 449 + instructionsGrow, 33));

    Panel2 = pageparts::MakeButtonPanel(this);
    btnUpdate = new QPushButton(tr("Update"), Panel2);
    btnUpdate->setGeometry(ButtonLeft, 84, ButtonWidth, ButtonHeight);
    btnUpdate->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"), Panel2);
    btnCancel->setGeometry(ButtonLeft, 124, ButtonWidth, ButtonHeight);
    btnCancel->setAutoDefault(false);
    btnImport = pageparts::MakePanelButton(Panel2, tr("&Import results..."), 184);
    btnImport->setToolTip(tr("Add the results of a season file"));
    btnExit4 = new QPushButton(tr("Exit"), Panel2);
    btnExit4->setGeometry(ButtonLeft, LeagueButtonTopsFor(494).Exit, ButtonWidth, ButtonHeight);
    btnExit4->setAutoDefault(false);
    btnExit4->setToolTip(tr("Exit back to main form"));
    btnUpdate->setEnabled(false);
    btnCancel->setEnabled(false);

    lvMatchday = new TMatchdayList(this);
    lvMatchday->setGeometry(Panel6->geometry());
    lvMatchday->hide();
    lvMatchday->OnLastEnter = [this] { btnMatchdayClick(); };
    // Scores typed and not yet recorded are an entry in progress, which Cancel clears.
    lvMatchday->OnEdited = [this] {
        context_.UpdateInProgress = lvMatchday->AnyTyped() || btnUpdate->isEnabled();
        btnCancel->setEnabled(context_.UpdateInProgress);
    };
    btnMatchday = pageparts::MakePanelButton(Panel2, tr("Record All"), 234);
    btnMatchday->setToolTip(tr("Record the scores typed for the matchday"));
    btnNextMatchday = pageparts::MakePanelButton(Panel2, tr("Next Matchday"), 274);
    btnNextMatchday->setToolTip(
        tr("Go to the first date of the calendar with matches still to play"));
    setMinimumWidth(pageparts::DesignClient.width() + instructionsGrow +
                    pageparts::FitPanel(Panel2));

    setTabOrder(btnCal, HomeList);
    setTabOrder(HomeList, AwayList);
    setTabOrder(AwayList, Score1);
    setTabOrder(Score1, Score2);
    setTabOrder(Score2, btnUpdate);
    setTabOrder(btnUpdate, btnCancel);
    setTabOrder(btnCancel, btnImport);
    setTabOrder(btnImport, btnMatchday);
    setTabOrder(btnMatchday, btnNextMatchday);
    setTabOrder(btnNextMatchday, btnExit4);

    connect(btnCal, &QToolButton::clicked, this, &TEnterResultsPage::btnCalClick);
    connect(HomeList, &QComboBox::activated, this, [this](int) { HomeListChange(); });
    connect(AwayList, &QComboBox::activated, this, [this](int) { AwayListChange(); });
    connect(btnUpdate, &QPushButton::clicked, this, &TEnterResultsPage::btnUpdateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TEnterResultsPage::btnCancelClick);
    connect(btnImport, &QPushButton::clicked, this, &TEnterResultsPage::btnImportClick);
    connect(btnExit4, &QPushButton::clicked, &context_, &TDivisionContext::Exit);
    connect(btnMatchday, &QPushButton::clicked, this, &TEnterResultsPage::btnMatchdayClick);
    connect(btnNextMatchday, &QPushButton::clicked, this, &TEnterResultsPage::btnNextMatchdayClick);

    connect(&context_, &TDivisionContext::divisionRestored, this, [this] {
        if (context_.CurrentPage() == TDivisionContext::PageEnterResults) FillLists();
    });
    context_.RegisterPage(
        TDivisionContext::PageEnterResults, this,
        TDivisionContext::PageCaption(TDivisionContext::PageEnterResults),
        [this] { SetupResultsPage(); }, [this] { Layout(); });
}

void TEnterResultsPage::Layout() {
    const int clientHeight = context_.Window().height();
    pageparts::PlaceButtonPanel(Panel2, context_.Window().size());
    Bevel3->resize(Panel2->x(), Bevel3->height());
    btnExit4->move(btnExit4->x(), LeagueButtonTopsFor(clientHeight).Exit);
}

void TEnterResultsPage::ShowStatus(const QString& text) {
    panResults->setText(text);
}

void TEnterResultsPage::SetupResultsPage() {
    ResultDate = Today();
    FillLists();
}

void TEnterResultsPage::FillLists() {
    const Division& div = context_.Div();
    HomeList->clear();
    if (UnplayedCount(div) > 0) {
        for (int t = 1; t <= div.TeamCount(); ++t)
            HomeList->addItem(QString::fromStdString(div.TeamNameUtf8(t)));
        HomeList->setMaxVisibleItems(std::max(1, div.TeamCount()));
        HomeList->setCurrentIndex(-1);
        ShowStatus(QString());
    } else {
        ShowStatus(tr("All matches have been played !"));
    }
    AwayList->clear();
    Score1->SetValue(0);
    Score2->SetValue(0);
    ShowResultDate();
    HomeList->setFocus();
    btnUpdate->setEnabled(false);
    btnCancel->setEnabled(false);
    // Registered as the window's default button now that the page is in it, so that a button
    // taking the default while it has the focus gives it back.
    btnUpdate->setDefault(false);
    btnUpdate->setDefault(true);
    context_.UpdateInProgress = false;
}

void TEnterResultsPage::ShowResultDate() {
    Date1->setText(QString::fromStdString(DayToText(ResultDate)));
    Date1->resize(std::max(57, QFontMetrics(Date1->font()).horizontalAdvance(Date1->text()) + 2),
                  Date1->height());
    RefreshMatchday();
}

void TEnterResultsPage::RefreshMatchday() {
    const Division& div = context_.Div();
    const std::vector<int> matches = ScheduledOn(div, ResultDate);
    if (matches.empty())
        lvMatchday->Clear();
    else
        lvMatchday->Fill(div, matches);
    lvMatchday->setVisible(!matches.empty());
    Panel6->setVisible(matches.empty());
    btnMatchday->setEnabled(!matches.empty());
    btnNextMatchday->setEnabled(NextScheduledDate(div) != 0);
    context_.UpdateInProgress = btnUpdate->isEnabled();
    btnCancel->setEnabled(btnUpdate->isEnabled());
}

void TEnterResultsPage::RefreshMatchdayKeepingTyped() {
    std::map<int, std::pair<QString, QString>> typed;
    for (const TMatchdayList::Row& row : lvMatchday->Rows)
        typed[row.Match] = {row.Home->text(), row.Away->text()};
    RefreshMatchday();
    for (const TMatchdayList::Row& row : lvMatchday->Rows)
        if (const auto kept = typed.find(row.Match); kept != typed.end()) {
            row.Home->setText(kept->second.first);
            row.Away->setText(kept->second.second);
        }
    context_.UpdateInProgress = lvMatchday->AnyTyped();
    btnCancel->setEnabled(context_.UpdateInProgress);
}

void TEnterResultsPage::btnNextMatchdayClick() {
    const double next = NextScheduledDate(context_.Div());
    if (next == 0 || lvMatchday->AnyTyped()) {
        platform::Beep();
        return;
    }
    ResultDate = next;
    ShowResultDate();
    if (!lvMatchday->Rows.empty()) lvMatchday->Rows.front().Home->setFocus();
}

void TEnterResultsPage::btnMatchdayClick() {
    std::vector<MatchdayScore> scores;
    if (!lvMatchday->Scores(scores)) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("Give both scores of a match, or neither when it was not played"));
        return;
    }
    if (scores.empty()) {
        platform::Beep();
        return;
    }
    std::string refusal;
    context_.ChangeDivision({TDivisionChange::MatchdayRecorded}, [&](Division& edited) {
        const Outcome done = RecordMatchday(edited, scores, ResultDate);
        if (!done) refusal = done.message();
        return done.ok();
    });
    // Nothing is recorded when a match is no longer to be played: said so, and the list
    // brought up to date with what was typed.
    if (!refusal.empty()) {
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(refusal));
        RefreshMatchdayKeepingTyped();
        return;
    }
    ShowStatus(scores.size() == 1 ? tr("1 result recorded")
                                  : tr("%1 results recorded").arg(scores.size()));
    RefreshMatchday();
    if (!lvMatchday->Rows.empty())
        lvMatchday->Rows.front().Home->setFocus();
    else
        btnNextMatchday->setFocus();
}

void TEnterResultsPage::HomeListChange() {
    if (HomeList->currentIndex() < 0) return;
    const int home = HomeList->currentIndex() + 1;
    const Division& div = context_.Div();
    const std::vector<int> opponents = OpponentsOf(div, home);
    AwayList->clear();
    AwayChoices.fill(0);
    for (size_t j = 0; j < opponents.size() && j < static_cast<size_t>(MaxTeams); ++j) {
        AwayList->addItem(QString::fromStdString(div.TeamNameUtf8(opponents[j])));
        AwayChoices[j + 1] = opponents[j];
    }
    AwayList->setCurrentIndex(-1);
    if (opponents.empty()) return;
    btnUpdate->setEnabled(true);
    btnCancel->setEnabled(true);
    context_.UpdateInProgress = true;
    AwayList->setMaxVisibleItems(static_cast<int>(opponents.size()));
}

void TEnterResultsPage::AwayListChange() {
    if (HomeList->currentIndex() < 0 || AwayList->currentIndex() < 0) return;
    const int home = HomeList->currentIndex() + 1;
    const int away = AwayChoices[static_cast<size_t>(AwayList->currentIndex() + 1)];
    const Division& div = context_.Div();
    const int m = FixtureOf(div, home, away);
    if (m == 0) return;
    ShowStatus(QString::fromStdString(PredictedResultText(div.Match(m))));
}

void TEnterResultsPage::btnCalClick() {
    double initial = ResultDate;
    if (!TextToDay(Date1->text().toStdString(), initial)) initial = ResultDate;
    const QPoint corner = btnCal->mapToGlobal(QPoint(btnCal->width(), btnCal->height()));
    const double picked = PickDate(initial, corner);
    if (picked == 0) return;
    if (lvMatchday->AnyTyped()) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("Result update in progress. Complete it or cancel"));
        return;
    }
    ResultDate = picked;
    ShowResultDate();
}

void TEnterResultsPage::btnUpdateClick() {
    if (HomeList->currentIndex() < 0 || AwayList->currentIndex() < 0) {
        platform::ShowMessage(platform::MsgKind::Warning, tr("You have not selected both teams"));
        return;
    }
    const int hg = Score1->Value();
    const int ag = Score2->Value();
    double date = 0;
    if (!TextToDay(Date1->text().toStdString(), date)) {
        platform::ShowMessage(platform::MsgKind::Warning, tr("Input is invalid, please correct"));
        Score1->setFocus();
        return;
    }
    ResultDate = date;
    const int home = HomeList->currentIndex() + 1;
    const int away = AwayChoices[static_cast<size_t>(AwayList->currentIndex() + 1)];
    const Division& div = context_.Div();
    const int match = FixtureOf(div, home, away);
    context_.ChangeDivision({TDivisionChange::ResultRecorded, match}, [&](Division& edited) {
        return RecordResult(edited, home, away, hg, ag, ResultDate) != 0;
    });
    ResetEntry();
    RefreshMatchdayKeepingTyped();
    ShowStatus(tr("%1 Result recorded").arg(pageparts::TeamsText(div, home, away)));
}

void TEnterResultsPage::btnCancelClick() {
    ResetEntry();
    RefreshMatchday();
    ShowStatus(tr("Result input canceled"));
}

void TEnterResultsPage::btnImportClick() {
    // A half-entered result would meet the file's: it is finished or cancelled first.
    if (context_.UpdateInProgress) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("Result update in progress. Complete it or cancel"));
        return;
    }
    std::string file, bytes;
    if (!TfrmImport::ReadSeasonFile(&context_.Window(), tr("Import Results"), file, bytes)) return;
    TfrmImport preview(
        file, std::move(bytes), context_.Div(),
        [&](const SeasonRecord& season, const IntoChoices& choices, ImportSummary& summary) {
            Outcome outcome = Outcome::Success();
            TChangeText text;
            context_.ChangeDivision(
                {TDivisionChange::ResultsImported},
                [&](Division& div) {
                    outcome = ImportInto(div, season, choices, &summary);
                    text =
                        ImportedText(QFileInfo(QFile::decodeName(QByteArray::fromStdString(file)))
                                         .fileName()
                                         .toStdString(),
                                     summary);
                    return outcome.ok() && summary.Added + summary.Replaced > 0;
                },
                &text);
            return outcome;
        },
        &context_.Window());
    if (platform::RunModal(preview) != QDialog::Accepted) return;
    SetupResultsPage();
    const ImportSummary& done = preview.Summary;
    ShowStatus(tr("Results imported: %1 new, %2 replaced").arg(done.Added).arg(done.Replaced));
}

void TEnterResultsPage::ResetEntry() {
    Score1->SetValue(0);
    Score2->SetValue(0);
    AwayList->clear();
    HomeList->setFocus();
    HomeList->setCurrentIndex(-1);
    btnUpdate->setEnabled(false);
    context_.UpdateInProgress = lvMatchday->AnyTyped();
    btnCancel->setEnabled(context_.UpdateInProgress);
}

bool TEnterResultsPage::Score2KeyDown(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    btnUpdateClick();
    return true;
}
