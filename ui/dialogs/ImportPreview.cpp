#include "ui/dialogs/ImportPreview.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <set>

#include "core/division/appdir.h"
#include "core/division/dates.h"
#include "core/division/fixtures.h"
#include "core/division/text.h"
#include "core/import/renames.h"
#include "core/import/sourcetext.h"
#include "platform/platform.h"
#include "ui/common/NameEdit.h"
#include "ui/common/RadioGroup.h"
#include "ui/common/Translations.h"
#include "ui/dialogs/TeamNameDelegate.h"
#include "ui/main/NewDivisionWizard.h"

namespace {

constexpr int MaxPlaces = 6;

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString LineText(int line) {
    return line > 0 ? QCoreApplication::translate("TfrmImport", "Line %1: ").arg(line) : QString();
}

QString ScoreText(int home, int away, double date) {
    return QCoreApplication::translate("TfrmImport", "%1-%2 on %3")
        .arg(home)
        .arg(away)
        .arg(TfrmImport::LongDate(date));
}

constexpr std::array<SourceFormat, 4> Formats = {
    SourceFormat::FootballData, SourceFormat::FootballTxt, SourceFormat::FootballJson,
    SourceFormat::Tablewick};

// A label whose mnemonic moves the focus to `buddy`.
QLabel* Buddy(const QString& text, QWidget* buddy) {
    auto* label = new QLabel(text);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

QString TfrmImport::LongDate(double day) {
    if (day == 0) return tr("no date");
    static const char* const Days[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const YearMonthDay d = DecodeDay(day);
    if (d.Month < 1) return tr("no date");
    const int weekday = static_cast<int>((static_cast<long long>(day) - 1) % 7);
    // English keeps its own short names; another language has its locale's.
    const QLocale language = LanguageLocale();
    const bool english = language.language() == QLocale::English;
    //: %1 the short name of the day, %2 the day of the month, %3 the short name of the month,
    //: %4 the year: "Sat 13 Aug 2016".
    return tr("%1 %2 %3 %4")
        .arg(english ? QString::fromLatin1(Days[weekday])
                     : language.dayName(weekday + 1, QLocale::ShortFormat))
        .arg(d.Day)
        .arg(english ? QString::fromLatin1(Months[d.Month - 1])
                     : language.monthName(d.Month, QLocale::ShortFormat))
        .arg(d.Year);
}

bool TfrmImport::ReadSeasonFile(QWidget* parent, const QString& title, std::string& path,
                                std::string& bytes) {
    platform::OpenDialogOptions options;
    options.Title = title;
    options.Directory = QFile::decodeName(QByteArray::fromStdString(AppDir()));
    options.Filter =
        tr("Season files (CSV, Football.TXT, football.json)|*.csv;*.txt;*.json|All files|*");
    const std::optional<QString> chosen = platform::OpenFileDialog(parent, options);
    if (!chosen) return false;
    path = QFile::encodeName(*chosen).toStdString();
    if (const Outcome read = ReadSourceFile(path, bytes); !read) {
        platform::ShowMessage(platform::MsgKind::Error, QDir::toNativeSeparators(*chosen) +
                                                            QStringLiteral(": ") +
                                                            QString::fromStdString(read.message()));
        return false;
    }
    return true;
}

TfrmImport::TfrmImport(const std::string& path, std::string bytes, QWidget* parent)
    : QDialog(parent), path_(path), bytes_(std::move(bytes)) {
    Build();
    Reread();
}

TfrmImport::TfrmImport(const std::string& path, std::string bytes, const Division& into,
                       ApplyInto apply, QWidget* parent)
    : QDialog(parent),
      path_(path),
      bytes_(std::move(bytes)),
      into_(&into),
      apply_(std::move(apply)) {
    Build();
    Reread();
}

void TfrmImport::Build() {
    setWindowTitle(into_ ? tr("Import Results") : tr("Import a Season"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    lblFile =
        new QLabel(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path_))));
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cbFormat = new QComboBox;
    cbFormat->addItem(QString());  // "As detected: ..."
    for (SourceFormat format : Formats) cbFormat->addItem(Utf8(FormatTitle(format)));
    lblEncoding = new QLabel;
    cbDateOrder = new QComboBox;
    cbDateOrder->addItems({tr("As my short date pattern (%1)")
                               .arg(QString::fromStdString(CurrentDateFormat().Pattern)),
                           tr("Day, month, year"), tr("Month, day, year"), tr("Year, month, day")});

    auto* source = new QGridLayout;
    source->addWidget(new QLabel(tr("File:")), 0, 0);
    source->addWidget(lblFile, 0, 1, 1, 3);
    source->addWidget(Buddy(tr("&Format:"), cbFormat), 1, 0);
    source->addWidget(cbFormat, 1, 1);
    source->addWidget(new QLabel(tr("Encoding:")), 1, 2);
    source->addWidget(lblEncoding, 1, 3);
    source->addWidget(Buddy(tr("Date &order:"), cbDateOrder), 2, 0);
    source->addWidget(cbDateOrder, 2, 1);
    source->setColumnStretch(1, 1);
    source->setColumnStretch(3, 1);

    // What the division gets: a new one's settings, or the division the results go into.
    grpDivision = new QGroupBox(into_ ? tr("Into the division") : tr("The new division"));
    auto* division = new QGridLayout(grpDivision);
    if (into_) {
        lblDivision = new QLabel(Utf8(into_->TableNameUtf8()));
        division->addWidget(new QLabel(tr("Table name:")), 0, 0);
        division->addWidget(lblDivision, 0, 1);
    } else {
        edtName = new QLineEdit;
        SetUpNameEdit(*edtName);
        rbtTwo = new QRadioButton(tr("T&wo"));
        rbtThree = new QRadioButton(tr("T&hree"));
        auto* points = new QButtonGroup(this);
        points->addButton(rbtTwo);
        points->addButton(rbtThree);
        TabStopOnChecked(*points);
        const auto spin = [](int minimum, int maximum, int step) {
            auto* box = new QSpinBox;
            box->setRange(minimum, maximum);
            box->setSingleStep(step);
            return box;
        };
        sePlayTimes = spin(2, 4, 2);
        spnUp = spin(0, MaxPlaces, 1);
        spnPlayoff = spin(0, MaxPlaces, 1);
        spnDown = spin(0, MaxPlaces, 1);
        cbOwnTeam = new QComboBox;

        auto* pointsRow = new QHBoxLayout;
        pointsRow->addWidget(rbtTwo);
        pointsRow->addWidget(rbtThree);
        pointsRow->addStretch();
        auto* meetRow = new QHBoxLayout;
        meetRow->addWidget(sePlayTimes);
        meetRow->addWidget(new QLabel(tr("times")));
        meetRow->addStretch();
        auto* places = new QHBoxLayout;
        places->addWidget(Buddy(tr("&Up:"), spnUp));
        places->addWidget(spnUp);
        places->addSpacing(12);
        places->addWidget(Buddy(tr("Pla&y-offs:"), spnPlayoff));
        places->addWidget(spnPlayoff);
        places->addSpacing(12);
        places->addWidget(Buddy(tr("&Down:"), spnDown));
        places->addWidget(spnDown);
        places->addStretch();

        division->addWidget(Buddy(tr("Table &name:"), edtName), 0, 0);
        division->addWidget(edtName, 0, 1);
        division->addWidget(new QLabel(tr("Points for a Win:")), 1, 0);
        division->addLayout(pointsRow, 1, 1);
        division->addWidget(Buddy(tr("Teams play &each other:"), sePlayTimes), 2, 0);
        division->addLayout(meetRow, 2, 1);
        division->addWidget(new QLabel(tr("Promotion/Relegation:")), 3, 0);
        division->addLayout(places, 3, 1);
        division->addWidget(Buddy(tr("Own &team:"), cbOwnTeam), 4, 0);
        division->addWidget(cbOwnTeam, 4, 1);
    }
    division->setColumnStretch(1, 1);

    sgTeams = new QTableWidget(0, 2);
    sgTeams->setHorizontalHeaderLabels({tr("In the file"), tr("Stored as")});
    sgTeams->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sgTeams->verticalHeader()->setVisible(false);
    sgTeams->setSelectionMode(QAbstractItemView::SingleSelection);
    sgTeams->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    sgTeams->setItemDelegateForColumn(1, new TTeamNameDelegate(sgTeams));
    sgTeams->setTabKeyNavigation(false);
    sgTeams->setWordWrap(false);
    sgTeams->verticalHeader()->setDefaultSectionSize(sgTeams->fontMetrics().height() + 8);
    sgTeams->setMinimumSize(320, 160);

    lblCounts = new QLabel;
    lblDates = new QLabel;
    lbProblems = new QListWidget;
    lbProblems->setMinimumSize(280, 80);

    auto* left = new QVBoxLayout;
    left->addWidget(grpDivision);
    left->addWidget(Buddy(tr("Te&ams (double-click a name to change it):"), sgTeams));
    left->addWidget(sgTeams, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(lblCounts);
    right->addWidget(lblDates);
    if (into_) {
        lbConflicts = new QListWidget;
        lbConflicts->setMinimumSize(280, 80);
        right->addWidget(Buddy(tr("Differing &results (tick those to replace the recorded ones):"),
                               lbConflicts));
        right->addWidget(lbConflicts, 1);
    }
    right->addWidget(Buddy(tr("Pro&blems:"), lbProblems));
    right->addWidget(lbProblems, 1);

    auto* body = new QHBoxLayout;
    body->addLayout(left, 1);
    body->addLayout(right, 1);

    btnImport = new QPushButton(tr("&Import"));
    btnImport->setDefault(true);
    btnCancel = new QPushButton(tr("Cancel"));
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(btnImport);
    bar->addWidget(btnCancel);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(source);
    outer->addLayout(body, 1);
    outer->addLayout(bar);
    // Long problems wrap rather than run out of sight.
    for (QListWidget* list : {lbProblems, lbConflicts}) {
        if (!list) continue;
        list->setWordWrap(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }
    // The layout's minimum keeps every control whole; the window starts roomier.
    resize(std::max(minimumSizeHint().width(), 800), std::max(minimumSizeHint().height(), 560));

    connect(cbFormat, &QComboBox::currentIndexChanged, this, &TfrmImport::Reread);
    connect(cbDateOrder, &QComboBox::currentIndexChanged, this, &TfrmImport::Reread);
    connect(sgTeams, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) Replan();
    });
    if (lbConflicts)
        connect(lbConflicts, &QListWidget::itemChanged, this, [this] {
            if (!filling_) Replan();
        });
    if (!into_) {
        connect(edtName, &QLineEdit::textChanged, this, &TfrmImport::Replan);
        connect(rbtTwo, &QRadioButton::toggled, this, &TfrmImport::Replan);
        for (QSpinBox* spin : {sePlayTimes, spnUp, spnPlayoff, spnDown})
            connect(spin, &QSpinBox::valueChanged, this, &TfrmImport::Replan);
    }
    connect(btnImport, &QPushButton::clicked, this, &TfrmImport::btnImportClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmImport::Reread() {
    if (filling_) return;
    ReadOptions options;
    const int format = cbFormat->currentIndex();
    if (format > 0) options.Format = Formats[static_cast<size_t>(format - 1)];
    const int order = cbDateOrder->currentIndex();
    if (order == 1) options.Order = DateOrder::DayMonthYear;
    if (order == 2) options.Order = DateOrder::MonthDayYear;
    if (order == 3) options.Order = DateOrder::YearMonthDay;
    season_ = ReadSeason(bytes_, options);

    filling_ = true;
    const SeasonRecord detected = format > 0 ? ReadSeason(bytes_) : season_;
    cbFormat->setItemText(
        0, tr("As detected: %1")
               .arg(detected.Format == SourceFormat::Auto ? tr("none")
                                                          : Utf8(FormatTitle(detected.Format))));
    lblEncoding->setText(Utf8(EncodingTitle(season_.Encoding)));
    cbDateOrder->setEnabled(season_.Format == SourceFormat::Tablewick);
    FillTeams();
    if (!into_) {
        // The file's own values are the defaults.
        NewDivisionChoices plain;
        plain.FallbackName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(path_)))
                                 .completeBaseName()
                                 .toStdString();
        plain.Renames = Renames();
        const ImportSummary defaults = PlanNewDivision(season_, plain);
        edtName->setText(Utf8(defaults.Name).left(NameCapacity));
        (defaults.PointsForWin == 2 ? rbtTwo : rbtThree)->setChecked(true);
        sePlayTimes->setValue(defaults.Meetings);
    }
    filling_ = false;
    Replan();
}

void TfrmImport::FillTeams() {
    const bool was = filling_;
    filling_ = true;
    // The program's remembered renames, for names met before.
    const TeamRenames remembered = ReadRememberedRenames(AppDir() + RenamesFileName);
    std::vector<size_t> order(season_.Teams.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
        return TeamNameLess(Utf8(season_.Teams[a].Name), Utf8(season_.Teams[b].Name));
    });
    sgTeams->setRowCount(static_cast<int>(order.size()));
    for (size_t row = 0; row < order.size(); ++row) {
        const SeasonTeam& team = season_.Teams[order[row]];
        auto* source = new QTableWidgetItem(Utf8(team.Name));
        source->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        source->setData(Qt::UserRole, Utf8(season_.TeamKeys[order[row]]));
        const auto found = remembered.find(season_.TeamKeys[order[row]]);
        auto* stored =
            new QTableWidgetItem(found != remembered.end() ? Utf8(found->second) : Utf8(team.Name));
        stored->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        sgTeams->setItem(static_cast<int>(row), 0, source);
        sgTeams->setItem(static_cast<int>(row), 1, stored);
    }
    filling_ = was;
}

TeamRenames TfrmImport::Renames() const {
    TeamRenames renames;
    for (int row = 0; row < sgTeams->rowCount(); ++row) {
        const QString source = sgTeams->item(row, 0)->text();
        const QString stored = sgTeams->item(row, 1)->text().trimmed();
        if (stored != source.trimmed())
            renames[sgTeams->item(row, 0)->data(Qt::UserRole).toString().toStdString()] =
                stored.toStdString();
    }
    return renames;
}

NewDivisionChoices TfrmImport::Choices() const {
    NewDivisionChoices choices;
    choices.Name = edtName->text().toStdString();
    choices.PointsForWin = rbtTwo->isChecked() ? 2 : 3;
    choices.Meetings = sePlayTimes->value() >= 4 ? 4 : 2;  // 3, typed, is twice as in the wizard
    choices.Promoted = spnUp->value();
    choices.Playoff = spnPlayoff->value();
    choices.Relegated = spnDown->value();
    choices.OwnTeam = std::max(0, cbOwnTeam->currentIndex());
    choices.Renames = Renames();
    return choices;
}

void TfrmImport::FillOwnTeams() {
    const QString chosen = cbOwnTeam->currentIndex() > 0 ? cbOwnTeam->currentText() : QString();
    const QSignalBlocker blocker(cbOwnTeam);
    cbOwnTeam->clear();
    cbOwnTeam->addItem(tr("** None **"));
    // The numbered teams come first in the summary, in team-number order.
    bool numbered = Summary.Errors.empty();
    for (const ImportedTeam& team : Summary.Teams)
        if (team.Storable && numbered) cbOwnTeam->addItem(Utf8(team.Stored));
    const int at = cbOwnTeam->findText(chosen);
    cbOwnTeam->setCurrentIndex(at > 0 ? at : 0);
}

void TfrmImport::Replan() {
    if (filling_) return;
    if (into_) {
        Summary = PlanImportInto(*into_, season_, Renames());
    } else {
        NewDivisionChoices choices = Choices();
        Summary = PlanNewDivision(season_, choices);
        FillOwnTeams();
        // The own team numbered before renames changed the order: planned again as chosen.
        choices.OwnTeam = std::max(0, cbOwnTeam->currentIndex());
        Summary = PlanNewDivision(season_, choices);
    }

    // Names that cannot be stored are marked.
    {
        const bool was = filling_;
        filling_ = true;
        for (int row = 0; row < sgTeams->rowCount(); ++row) {
            const std::string key =
                sgTeams->item(row, 0)->data(Qt::UserRole).toString().toStdString();
            bool ok = true;
            for (size_t i = 0; i < season_.TeamKeys.size(); ++i)
                if (season_.TeamKeys[i] == key)
                    for (const ImportedTeam& team : Summary.Teams)
                        if (team.Line == season_.Teams[i].Line &&
                            team.Source == season_.Teams[i].Name)
                            ok = team.Storable;
            sgTeams->item(row, 1)->setForeground(ok ? palette().text() : QBrush(QColor(192, 0, 0)));
            sgTeams->item(row, 1)->setToolTip(
                ok      ? QString()
                : into_ ? tr("Not a team of the division: give its name there")
                        : tr("This name cannot be stored: give another"));
        }
        filling_ = was;
    }

    lblCounts->setText(tr("Teams: %1    Results: %2    Fixtures to come: %3")
                           .arg(Summary.Teams.size())
                           .arg(Summary.Results)
                           .arg(Summary.Fixtures));
    lblDates->setText(
        Summary.FirstDate != 0
            ? tr("Dates from %1 to %2").arg(LongDate(Summary.FirstDate), LongDate(Summary.LastDate))
            : tr("No dates"));
    if (into_)
        lblCounts->setText(lblCounts->text() +
                           tr("\nNew: %1    Recorded already: %2    Differing: %3")
                               .arg(Summary.Added)
                               .arg(Summary.Unchanged)
                               .arg(Summary.Conflicts.size()));

    if (lbConflicts) {
        const bool was = filling_;
        filling_ = true;
        std::set<int> ticked;
        for (int i = 0; i < lbConflicts->count(); ++i)
            if (lbConflicts->item(i)->checkState() == Qt::Checked)
                ticked.insert(lbConflicts->item(i)->data(Qt::UserRole).toInt());
        lbConflicts->clear();
        for (const ResultConflict& c : Summary.Conflicts) {
            auto* item = new QListWidgetItem(
                LineText(c.Line) +
                tr("%1 v %2: the file has %3, recorded %4")
                    .arg(Utf8(c.Home), Utf8(c.Away), ScoreText(c.FileHome, c.FileAway, c.FileDate),
                         ScoreText(c.RecordedHome, c.RecordedAway, c.RecordedDate)));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(ticked.count(c.Line) ? Qt::Checked : Qt::Unchecked);
            item->setData(Qt::UserRole, c.Line);
            lbConflicts->addItem(item);
        }
        filling_ = was;
    }

    lbProblems->clear();
    for (const SourceProblem& p : Summary.Errors)
        lbProblems->addItem(LineText(p.Line) + Utf8(p.Text));
    for (const SourceProblem& p : Summary.Notes)
        lbProblems->addItem(LineText(p.Line) + tr("note: ") + Utf8(p.Text));
    if (lbProblems->count() == 0) lbProblems->addItem(tr("None"));
    btnImport->setEnabled(Summary.Errors.empty());
}

void TfrmImport::Remember() const {
    std::vector<std::pair<std::string, std::string>> names;
    for (int row = 0; row < sgTeams->rowCount(); ++row)
        names.emplace_back(sgTeams->item(row, 0)->text().toStdString(),
                           sgTeams->item(row, 1)->text().trimmed().toStdString());
    const Outcome remembered = RememberRenames(AppDir() + RenamesFileName, names);
    if (!remembered)
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("The names given could not be remembered for the next import: %1")
                                  .arg(Utf8(remembered.message())));
}

void TfrmImport::btnImportClick() {
    if (into_) {
        IntoChoices choices;
        choices.Renames = Renames();
        choices.Replace = ReplaceRecorded::Chosen;
        for (int i = 0; i < lbConflicts->count(); ++i)
            if (lbConflicts->item(i)->checkState() == Qt::Checked)
                choices.ReplaceLines.insert(lbConflicts->item(i)->data(Qt::UserRole).toInt());
        const Outcome done = apply_(season_, choices, Summary);
        if (!done) {
            platform::ShowMessage(platform::MsgKind::Error, Utf8(done.message()));
            return;
        }
        Remember();
        accept();
        return;
    }

    Division& div = TheDivision();
    const Outcome built = BuildImportedDivision(season_, Choices(), div, &Summary);
    if (!built) {
        platform::ShowMessage(platform::MsgKind::Error, Utf8(built.message()));
        return;
    }
    if (!TfrmNew::SaveNewDivision(this, edtName->text(), div, SavedPath)) return;
    Remember();
    accept();
}
