#include "ui/main/NewDivisionWizard.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "core/calendar/calendaredits.h"
#include "core/division/appdir.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/fixtures.h"
#include "core/division/newdivfile.h"
#include "core/division/text.h"
#include "platform/platform.h"
#include "ui/common/NameEdit.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/RadioGroup.h"
#include "ui/common/TeamListSearch.h"
#include "ui/dialogs/CalendarDialogs.h"
#include "ui/main/ArrowSpinBox.h"

namespace {

constexpr int ClientWidth = 516;
constexpr int ClientHeight = 232;

QLabel* Heading(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* Instruction(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    label->setPalette(palette);
    return label;
}

QPushButton* BarButton(const QString& caption, const QString& hint) {
    auto* button = new QPushButton(caption);
    button->setToolTip(hint);
    // Enter in an edit must not press a bar button (Enter in Edit1 means Add).
    button->setAutoDefault(false);
    return button;
}

// The selected line of a list box, or -1.
int SelectedRow(const QListWidget* list) {
    const QListWidgetItem* item = list->currentItem();
    return item && item->isSelected() ? list->row(item) : -1;
}

}  // namespace

bool TfrmNew::TeamNameLess(const QString& a, const QString& b) {
    return ::TeamNameLess(a, b);
}

TfrmNew::TfrmNew(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Create new League Division Table"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    // Made in the dialog, so that the pages built into it are not moved there afterwards.
    Notebook1 = new QStackedWidget(this);

    // Page 0, "Introduction".
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Introduction"));
        // Added before it has contents: the stack lays out its first page at once, and an
        // empty page costs no text measuring until the wizard is shown.
        Notebook1->addWidget(page);
        imgPicture = new QLabel;
        imgPicture->setFixedSize(96, 96);
        auto* texts = new QVBoxLayout;
        texts->addWidget(Heading(tr("Procedure:")));
        texts->addSpacing(8);
        texts->addWidget(
            Instruction(tr("To start the league table creation process, click the Next button.")));
        texts->addSpacing(4);
        texts->addWidget(Instruction(tr("To cancel the entire process, click the Cancel button.")));
        texts->addStretch();
        auto* layout = new QHBoxLayout(page);
        layout->setContentsMargins(24, 24, 24, 8);
        layout->setSpacing(24);
        layout->addWidget(imgPicture, 0, Qt::AlignTop);
        layout->addLayout(texts, 1);
    }

    // Page 1, "Step1".
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Step1"));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(12, 10, 12, 4);
        layout->setSpacing(1);
        layout->addWidget(Heading(tr("Step 1:")));
        layout->addWidget(Instruction(tr("Enter the table name.")));
        layout->addWidget(Instruction(tr("Enter the number of teams (8 to 24).")));
        layout->addWidget(Instruction(tr("Indicate how many points are awarded for a win.")));
        layout->addWidget(Instruction(tr("Specify how many times teams play each other")));
        layout->addSpacing(8);

        TableName = new QLineEdit;
        SetUpNameEdit(*TableName);
        edtTeams = new TArrowSpinBox(8, 24, 2, 8, page);
        rbtTwo = new QRadioButton(tr("Two"));
        rbtThree = new QRadioButton(tr("Three"));
        rbtThree->setChecked(true);
        // One group: Tab stops at the choice made, the arrows move between the two.
        auto* points = new QButtonGroup(page);
        points->addButton(rbtTwo);
        points->addButton(rbtThree);
        TabStopOnChecked(*points);
        sePlayTimes = new QSpinBox;
        sePlayTimes->setRange(2, 4);
        sePlayTimes->setSingleStep(2);
        sePlayTimes->setValue(2);

        for (QSpinBox* box : {edtTeams, sePlayTimes})
            box->setFixedWidth(std::max(52, box->minimumSizeHint().width()));
        // Two rows of their own: the name edit takes the first row's spare width.
        auto* first = new QHBoxLayout;
        first->setSpacing(6);
        first->addWidget(new QLabel(tr("Name:")));
        first->addWidget(TableName, 1);
        first->addSpacing(14);
        first->addWidget(new QLabel(tr("No. of Teams:")));
        first->addWidget(edtTeams);
        auto* second = new QHBoxLayout;
        second->setSpacing(6);
        second->addWidget(new QLabel(tr("Points for a Win:")));
        second->addWidget(rbtTwo);
        second->addWidget(rbtThree);
        second->addStretch(1);
        second->addSpacing(8);
        second->addWidget(new QLabel(tr("Teams play each other:")));
        second->addWidget(sePlayTimes);
        second->addWidget(new QLabel(tr("times")));
        auto* grid = new QVBoxLayout;
        grid->setSpacing(8);
        grid->addLayout(first);
        grid->addLayout(second);
        layout->addLayout(grid);
        layout->addStretch();
        Notebook1->addWidget(page);
    }

    // Page 2, "Step2".
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Step2"));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(12, 10, 12, 4);
        layout->setSpacing(2);
        layout->addWidget(Heading(tr("Step 2: Enter the team Names")));
        layout->addWidget(Instruction(
            tr("To add a team, type the name in the top box and click the Add button.")));
        layout->addWidget(Instruction(
            tr("To change a name, select it in the list box and click the Edit button")));
        layout->addSpacing(6);

        Edit1 = new QLineEdit;
        SetUpNameEdit(*Edit1);
        Edit1->installEventFilter(this);
        btnAdd = new QPushButton(tr("&Add"));
        btnAdd->setAutoDefault(false);
        TeamList = new QListWidget;
        TeamList->setSelectionMode(QAbstractItemView::SingleSelection);
        btnEdit = new QPushButton(tr("&Edit"));
        btnEdit->setAutoDefault(false);
        panRemain = new QLabel;
        panRemain->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panRemain->setAlignment(Qt::AlignCenter);
        panRemain->setMinimumHeight(26);

        // Both as wide as the wider caption needs, the design's width the least.
        const int buttonWidth =
            std::max({64, btnAdd->sizeHint().width(), btnEdit->sizeHint().width()});
        btnAdd->setFixedWidth(buttonWidth);
        btnEdit->setFixedWidth(buttonWidth);
        auto* left = new QGridLayout;
        left->setHorizontalSpacing(6);
        left->setVerticalSpacing(8);
        left->addWidget(Edit1, 0, 0);
        left->addWidget(btnAdd, 0, 1);
        left->addWidget(panRemain, 1, 0, 1, 2);
        left->addWidget(btnEdit, 2, 1);
        left->setRowStretch(3, 1);
        auto* row = new QHBoxLayout;
        row->setSpacing(8);
        row->addLayout(left, 1);
        row->addWidget(TeamList, 1);
        layout->addLayout(row, 1);
        Notebook1->addWidget(page);
    }

    // Page 3, "Step3".
    {
        auto* page = new QWidget;
        page->setObjectName(QStringLiteral("Step3"));
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(16, 10, 16, 4);
        layout->setSpacing(2);
        layout->addWidget(Heading(tr("Step 3:")));
        layout->addWidget(Instruction(tr("Pick your team")));
        layout->addWidget(Instruction(tr("Indicate how many teams go up or down.")));
        layout->addSpacing(4);

        auto* teamGroup = new QGroupBox(tr("Pick your team"));
        ChooseList = new QListWidget;
        ChooseList->setSelectionMode(QAbstractItemView::SingleSelection);
        TTeamListSearch::InstallOn(*ChooseList);
        auto* teamLayout = new QVBoxLayout(teamGroup);
        teamLayout->setContentsMargins(6, 2, 6, 6);
        teamLayout->addWidget(ChooseList);

        auto* placesGroup = new QGroupBox(tr("Promotion/Relegation"));
        spnUp = new TArrowSpinBox(0, 4, 1, 0, placesGroup);
        spnDown = new TArrowSpinBox(0, 4, 1, 0, placesGroup);
        for (QSpinBox* box : {spnUp, spnDown})
            box->setFixedWidth(std::max(52, box->minimumSizeHint().width()));
        auto* places = new QGridLayout(placesGroup);
        places->setContentsMargins(10, 4, 10, 6);
        places->addWidget(new QLabel(tr("Up:")), 0, 0);
        places->addWidget(spnUp, 0, 1);
        places->addWidget(new QLabel(tr("Down:")), 1, 0);
        places->addWidget(spnDown, 1, 1);
        places->setRowStretch(2, 1);

        auto* calendarGroup = new QGroupBox(tr("Season calendar"));
        cbCalendar = new QCheckBox(tr("Make the ca&lendar"), calendarGroup);
        btnCalendar = new QPushButton(tr("&Options..."), calendarGroup);
        btnCalendar->setAutoDefault(false);
        btnCalendar->setToolTip(
            tr("The first matchday, the dates left out, the second half and the teams sharing a "
               "ground"));
        auto* calendarLayout = new QVBoxLayout(calendarGroup);
        calendarLayout->setContentsMargins(10, 2, 10, 6);
        calendarLayout->addWidget(cbCalendar);
        calendarLayout->addWidget(btnCalendar);
        auto* side = new QVBoxLayout;
        side->addWidget(placesGroup, 1);
        side->addWidget(calendarGroup);

        auto* row = new QHBoxLayout;
        row->setSpacing(12);
        row->addWidget(teamGroup, 3);
        row->addLayout(side, 2);
        layout->addLayout(row, 1);
        Notebook1->addWidget(page);
    }

    btnCancel = BarButton(tr("&Cancel"), tr("Cancel Creation Process"));
    btnBack = BarButton(tr("< &Back"), tr("Go back to the previous step"));
    btnNext = BarButton(tr("&Next >"), tr("Go on to the next step"));
    btnFinish = BarButton(tr("&Finish"), tr("Save your table details."));
    btnBack->setEnabled(false);
    btnFinish->setEnabled(false);

    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(8, 0, 8, 0);
    bar->setSpacing(6);
    bar->addStretch();
    bar->addWidget(btnCancel);
    bar->addSpacing(12);
    bar->addWidget(btnBack);
    bar->addWidget(btnNext);
    bar->addSpacing(12);
    bar->addWidget(btnFinish);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 8);
    outer->setSpacing(6);
    outer->addWidget(Notebook1, 1);
    outer->addWidget(rule);
    outer->addLayout(bar);
    FitToSteps(*outer);

    // The tab order runs down each page, then along the bottom bar.
    const QWidget* const order[] = {TableName, edtTeams, rbtTwo,     rbtThree,    sePlayTimes,
                                    Edit1,     btnAdd,   TeamList,   btnEdit,     ChooseList,
                                    spnUp,     spnDown,  cbCalendar, btnCalendar, btnCancel,
                                    btnBack,   btnNext,  btnFinish};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));

    connect(btnCancel, &QPushButton::clicked, this, &TfrmNew::btnCancelClick);
    connect(btnBack, &QPushButton::clicked, this, &TfrmNew::btnBackClick);
    connect(btnNext, &QPushButton::clicked, this, &TfrmNew::btnNextClick);
    connect(btnFinish, &QPushButton::clicked, this, &TfrmNew::btnFinishClick);
    connect(btnCalendar, &QPushButton::clicked, this, &TfrmNew::btnCalendarClick);
    connect(btnAdd, &QPushButton::clicked, this, &TfrmNew::btnAddClick);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmNew::btnEditClick);
    connect(TeamList, &QListWidget::itemDoubleClicked, this, &TfrmNew::btnEditClick);
    connect(Notebook1, &QStackedWidget::currentChanged, this, &TfrmNew::Notebook1PageChanged);
}

void TfrmNew::FitToSteps(QLayout& outer) {
    // The design's size, larger where a step's texts need it: as wide as the widest step's
    // controls, and as tall as the tallest step's wrapped instructions need at that width.
    const int width = std::max(ClientWidth, outer.totalMinimumSize().width());
    int pageHeight = 0;
    for (int i = 0; i < Notebook1->count(); ++i)
        if (const QLayout* page = Notebook1->widget(i)->layout())
            pageHeight = std::max(pageHeight, page->totalMinimumHeightForWidth(width));
    Notebook1->setMinimumHeight(pageHeight);
    setFixedSize(width, std::max(ClientHeight, outer.totalMinimumSize().height()));
}

void TfrmNew::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window restored from its minimised state is not opened again.
    if (event->spontaneous()) return;
    platform::CentreOnScreen(*this);
    // Drawn when first needed: the wizard is built at start-up and often never shown.
    if (imgPicture->pixmap().isNull()) imgPicture->setPixmap(ProgramPixmap(96));
    FormShow();
}

void TfrmNew::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString TfrmNew::SavedElsewhereMessage(const QString& path) {
    return tr("The division was saved as \"%1\".\n\nThe table list shows only the divisions in "
              "\"%2\", so it will not list this one.")
        .arg(QDir::toNativeSeparators(path),
             QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(AppDir()))));
}

void TfrmNew::FormShow() {
    WizardStep = 0;
    SavedPath.clear();
    ShowPage(0);
    btnBack->setEnabled(false);
    btnFinish->setEnabled(false);
    btnNext->setEnabled(true);
    btnAdd->setEnabled(true);
    TableName->clear();
    rbtThree->setChecked(true);
    TeamList->clear();
    sePlayTimes->setValue(2);
    cbCalendar->setChecked(false);
    CalendarPlan = TCalendarPlan{};
    CalendarTeams.clear();
    // The number of teams, Edit1's text, the own-team position and the Up and Down values keep
    // what the user left in them during an earlier use.
}

void TfrmNew::ShowPage(int page) {
    Notebook1->setCurrentIndex(page);
}

void TfrmNew::btnNextClick() {
    switch (WizardStep) {
        case 1:
            RequiredTeams = edtTeams->value();
            UpdateRemaining();
            if (TableName->text().isEmpty()) {
                platform::ShowMessage(platform::MsgKind::Warning,
                                      tr("You must enter a name for this table"));
                return;
            }
            break;
        case 2: {
            if (TeamList->count() != RequiredTeams) {
                platform::ShowMessage(platform::MsgKind::Warning,
                                      tr("You have not yet added all the team names"));
                return;
            }
            for (int i = 0; i < TeamList->count(); ++i) {
                for (int j = i + 1; j < TeamList->count(); ++j) {
                    if (TeamList->item(i)->text() == TeamList->item(j)->text()) {
                        platform::ShowMessage(platform::MsgKind::Warning,
                                              tr("Duplicate team names entered, please correct"));
                        return;
                    }
                }
            }
            break;
        }
        case 3:
            return;  // Next is disabled on the last page
        default:
            break;
    }
    ++WizardStep;
    ShowPage(WizardStep);
    if (WizardStep == 3) {
        btnNext->setEnabled(false);
        btnFinish->setEnabled(true);
    }
    if (WizardStep >= 2) btnBack->setEnabled(true);
}

void TfrmNew::btnBackClick() {
    if (WizardStep <= 1) return;  // Back is disabled there
    --WizardStep;
    ShowPage(WizardStep);
    if (WizardStep == 1) btnBack->setEnabled(false);
    btnNext->setEnabled(true);
    btnFinish->setEnabled(false);
}

void TfrmNew::Notebook1PageChanged() {
    switch (Notebook1->currentIndex()) {
        case 1:
            TableName->setFocus();
            break;
        case 2:
            Edit1->setFocus();
            break;
        case 3: {
            const int remembered = SelectedRow(ChooseList);
            ChooseList->clear();
            ChooseList->addItem(tr("** None **"));
            for (int i = 0; i < TeamList->count(); ++i)
                ChooseList->addItem(TeamList->item(i)->text());
            // A remembered line beyond the shorter list means no own team, as nothing selected
            // does.
            ChooseList->setCurrentRow(
                remembered > 0 && remembered < ChooseList->count() ? remembered : 0);
            break;
        }
        default:
            break;
    }
}

void TfrmNew::btnAddClick() {
    const QString name = Edit1->text();
    if (name.isEmpty()) return;
    int at = 0;
    while (at < TeamList->count() && !TeamNameLess(name, TeamList->item(at)->text())) ++at;
    TeamList->insertItem(at, name);
    Edit1->clear();
    Edit1->setFocus();
    UpdateRemaining();
}

bool TfrmNew::Edit1KeyPress(int key) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    if (btnAdd->isEnabled()) btnAddClick();
    return true;
}

bool TfrmNew::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier)
            return Edit1KeyPress(key->key());
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmNew::btnEditClick() {
    const int row = SelectedRow(TeamList);
    if (row < 0) return;
    QListWidgetItem* item = TeamList->takeItem(row);
    Edit1->setText(item->text());
    delete item;
    TeamList->setCurrentRow(-1);
    Edit1->setFocus();
    UpdateRemaining();
}

void TfrmNew::UpdateRemaining() {
    const int n = RequiredTeams - TeamList->count();
    if (n == 0)
        panRemain->setText(tr("All teams entered"));
    else if (n == 1)
        panRemain->setText(tr("One more team required"));
    else
        panRemain->setText(tr("%1 more teams required").arg(n));
    UpdateAddState();
}

void TfrmNew::UpdateAddState() {
    btnAdd->setEnabled(TeamList->count() < RequiredTeams);
}

void TfrmNew::btnFinishClick() {
    NewDivisionParams params;
    params.Utf8Names = true;
    params.TableName = TableName->text().toStdString();
    for (int i = 0; i < TeamList->count() && i < RequiredTeams; ++i)
        params.TeamNames.push_back(TeamList->item(i)->text().toStdString());
    params.Meetings = sePlayTimes->value();
    params.PointsForWin = rbtThree->isChecked() ? 3 : 2;
    const int own = SelectedRow(ChooseList);
    params.OwnTeam = own > 0 ? own : 0;
    params.Relegated = spnDown->value();
    params.Promoted = spnUp->value();
    Division& div = TheDivision();
    BuildNewDivision(params, div);
    if (cbCalendar->isChecked()) {
        TCalendarPlan plan = CalendarPlan;
        if (plan.Dates.First == 0) plan.Dates.First = Today();
        if (CalendarTeams != TeamNames()) plan.SharedGrounds.clear();  // chosen for other teams
        plan.Seed = NewCalendarSeed();
        if (const Outcome made = MakeCalendar(div, plan); !made) {
            platform::ShowMessage(platform::MsgKind::Warning,
                                  QString::fromStdString(made.message()));
            return;
        }
    }

    if (SaveNewDivision(this, TableName->text(), div, SavedPath)) accept();
}

bool TfrmNew::SaveNewDivision(QWidget* parent, const QString& tableName, const Division& div,
                              QString& savedPath) {
    platform::SaveDialogOptions options;
    options.Directory = QFile::decodeName(QByteArray::fromStdString(AppDir()));
    options.FileName = SuggestedDivFileName(tableName);
    options.DefaultExtension = QStringLiteral("div");
    options.Filter = tr("League Division|*.div");
    options.OverwritePrompt = true;
    const std::optional<QString> path = platform::SaveFileDialog(parent, options);
    if (!path) return false;

    const Outcome saved = SaveDivision(QFile::encodeName(*path).toStdString(), div);
    if (!saved) {
        platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(saved.message()));
        return false;
    }
    savedPath = *path;
    // The table list shows the divisions of AppDir only: one saved elsewhere is not lost
    // without a word.
    if (!IsFileInDirectory(*path, AppDir()))
        platform::ShowMessage(platform::MsgKind::Information, SavedElsewhereMessage(*path));
    return true;
}

void TfrmNew::btnCancelClick() {
    reject();
}

QStringList TfrmNew::TeamNames() const {
    QStringList names;
    for (int i = 0; i < TeamList->count(); ++i) names << TeamList->item(i)->text();
    return names;
}

void TfrmNew::btnCalendarClick() {
    TfrmCalendarOptions dialog(this);
    const QStringList teams = TeamNames();
    TCalendarPlan shown = CalendarPlan;
    if (CalendarTeams != teams) shown.SharedGrounds.clear();
    dialog.ShowPlan(teams, shown);
    dialog.OnOK = [&] { return dialog.ReadPlan(CalendarPlan); };
    if (platform::RunModal(dialog) != QDialog::Accepted) return;
    CalendarTeams = teams;
    cbCalendar->setChecked(true);
}
