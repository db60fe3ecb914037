#include "ui/dialogs/ExportDialog.h"

#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>
#include <algorithm>
#include <optional>

#include "core/calendar/calendaredits.h"
#include "core/division/appdir.h"
#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/savefile.h"
#include "core/export/calendarfeeds.h"
#include "core/export/exporttext.h"
#include "core/export/tableexport.h"
#include "core/settings/settings.h"
#include "platform/icons.h"
#include "platform/platform.h"
#include "ui/common/ProgramIcon.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/division-window/DivisionContext.h"

namespace {

// The room a group box's title takes, where the style puts it, and a little beyond.
int TitleWidth(const QGroupBox& box) {
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    const QRect label =
        box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
    return label.x() + label.width() + 4;
}

}  // namespace

TfrmExport::TfrmExport(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Export Table Data"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    RadioGroup1 = new TRadioGroup(tr("Export What"),
                                  {tr("Leage Table Standings"), tr("Match Results"), tr("Fixtures"),
                                   tr("All of the Above"), tr("Change History")},
                                  this);
    RadioGroup1->SetItemIndex(0);

    GroupBox1 = new QGroupBox(tr("Export Results/Fixtures Date Range:"), this);
    edFromDate = new QLineEdit(GroupBox1);
    edFromDate->setReadOnly(true);
    edFromDate->setGeometry(20, 28, 140, 25);
    btnFromDate = new QToolButton(GroupBox1);
    btnFromDate->setGeometry(168, 28, 25, 25);
    btnFromDate->setIcon(CalendarIcon());
    btnFromDate->setToolTip(tr("Set start date of included matches"));
    Label2 = new QLabel(tr("to"), GroupBox1);
    Label2->setGeometry(20, 57, 140, 17);
    Label2->setAlignment(Qt::AlignCenter);
    edToDate = new QLineEdit(GroupBox1);
    edToDate->setReadOnly(true);
    edToDate->setGeometry(20, 78, 140, 25);
    btnToDate = new QToolButton(GroupBox1);
    btnToDate->setGeometry(168, 78, 25, 25);
    btnToDate->setIcon(CalendarIcon());
    btnToDate->setToolTip(tr("Set end date of included matches"));
    // Only the buttons change the dates; the edits show them.
    btnFromDate->setFocusPolicy(Qt::StrongFocus);
    btnToDate->setFocusPolicy(Qt::StrongFocus);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Label1 = new QLabel(
        tr("This option allows you to export table data to an ASCII file for processing by other "
           "programs (such as a spreadsheet). The data is exported as a comma delimited file."),
        Panel1);
    Label1->setWordWrap(true);

    btnExport =
        new QPushButton(platform::StandardIcon(QStyle::SP_DialogSaveButton), tr("&Export"), this);
    btnExport->setDefault(true);
    btnCancel =
        new QPushButton(platform::StandardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), this);
    btnCancel->setAutoDefault(false);
    FitTexts();

    setTabOrder(RadioGroup1->Button(4), btnFromDate);
    setTabOrder(btnFromDate, btnToDate);
    setTabOrder(btnToDate, btnExport);
    setTabOrder(btnExport, btnCancel);

    connect(btnFromDate, &QToolButton::clicked, this, [this] { btnFromDateClick(btnFromDate); });
    connect(btnToDate, &QToolButton::clicked, this, [this] { btnFromDateClick(btnToDate); });
    connect(btnExport, &QPushButton::clicked, this, &TfrmExport::btnExportClick);
    // Escape reaches reject() as well.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmExport::FitTexts() {
    // The design's geometry, wider and taller where the texts need it: the groups side by side
    // as wide as their titles and choices, the explanation below them as tall as its lines, the
    // buttons as wide as their captions, right-aligned under it.
    const int groupsHeight = std::max(154, RadioGroup1->minimumSizeHint().height());
    const int choicesWidth = std::max(
        {181, RadioGroup1->layout()->totalMinimumSize().width(), TitleWidth(*RadioGroup1)});
    const int rangeWidth = std::max(222, TitleWidth(*GroupBox1));
    RadioGroup1->setGeometry(8, 8, choicesWidth, groupsHeight);
    GroupBox1->setGeometry(8 + choicesWidth + 8, 8, rangeWidth, groupsHeight);
    const int width = std::max(ClientWidth, 8 + choicesWidth + 8 + rangeWidth + 8);

    const int textWidth = width - 16 - 20;
    const int textHeight = std::max(70, Label1->heightForWidth(textWidth));
    Panel1->setGeometry(8, 8 + groupsHeight + 8, width - 16, textHeight + 12);
    Label1->setGeometry(10, 6, textWidth, textHeight);

    const int buttonWidth =
        std::max({98, btnExport->sizeHint().width(), btnCancel->sizeHint().width()});
    const int buttonsTop = Panel1->geometry().bottom() + 1 + 13;
    btnCancel->setGeometry(width - 8 - buttonWidth, buttonsTop, buttonWidth, 32);
    btnExport->setGeometry(width - 8 - 2 * buttonWidth - 8, buttonsTop, buttonWidth, 32);
    setFixedSize(width, std::max(ClientHeight, buttonsTop + 32 + 10));
}

void TfrmExport::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    platform::CentreOnScreen(*this);
    FormShow();
}

void TfrmExport::Execute(const TDivisionContext& context) {
    context_ = &context;
    platform::RunModal(*this);
    context_ = nullptr;
}

void TfrmExport::FormShow() {
    const std::vector<double> none;
    const ExportRange range =
        DefaultExportRange(TheDivision(), context_ ? context_->Dates().MatchDates : none, Today());
    FromDate = range.FromDate;
    ToDate = range.ToDate;
    ShowRange();
    // The selected choice takes the focus, so the keyboard starts in the group.
    if (QRadioButton* chosen = RadioGroup1->Button(RadioGroup1->ItemIndex())) chosen->setFocus();
}

void TfrmExport::ShowRange() {
    edFromDate->setText(QString::fromStdString(DayToText(FromDate)));
    edToDate->setText(QString::fromStdString(DayToText(ToDate)));
}

void TfrmExport::btnFromDateClick(QToolButton* sender) {
    const bool from = sender == btnFromDate;
    const QPoint corner = sender->mapToGlobal(QPoint(sender->width(), sender->height()));
    const double picked = PickDate(from ? FromDate : ToDate, corner);
    if (picked == 0) return;
    (from ? FromDate : ToDate) = picked;
    ShowRange();
}

void TfrmExport::btnExportClick() {
    platform::SaveDialogOptions options;
    options.Directory = QString::fromStdString(AppDir());
    options.DefaultExtension = QStringLiteral("csv");
    options.Filter = tr("CSV (comma delimited)|*.csv|TXT (text file)|*.txt|HTML page|*.html");
    // With a calendar, its feeds too: every match of the season, whatever is chosen above.
    const Division& div = TheDivision();
    if (!div.Calendar.empty())
        options.Filter += tr("|iCalendar (the season calendar)|*.ics|JSON (football.json)|*.json");
    options.OverwritePrompt = true;
    const std::optional<QString> path = platform::SaveFileDialog(this, options);
    if (!path) return;
    const bool ics = path->endsWith(QStringLiteral(".ics"), Qt::CaseInsensitive);
    const bool json = path->endsWith(QStringLiteral(".json"), Qt::CaseInsensitive);
    if ((ics || json) && div.Calendar.empty()) {
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(NoCalendarText()));
        return;
    }

    // The table on show in the division window, its rows without the decided-place marks.
    const Settings& settings = TheSettings();
    TableExport e;
    e.What = static_cast<ExportWhat>(RadioGroup1->ItemIndex());
    e.Range = {FromDate, ToDate};
    if (context_) {
        e.Table = context_->Table();
        e.Reasons = context_->Reasons();
        e.Content = context_->Content();
    }
    e.ShortTab = settings.ShortTab;
    e.ShowPoss = settings.ShowPoss;
    const std::string text = ics ? CalendarICalendar(div, 0, 0, QDateTime::currentSecsSinceEpoch())
                             : json ? CalendarJson(div, 0, 0)
                             : path->endsWith(QStringLiteral(".html"), Qt::CaseInsensitive)
                                 ? ExportPage(div, e, settings, Today())
                                 : ExportCsv(div, e);
    const Outcome written = WriteFileSafely(QFile::encodeName(*path).toStdString(), text);
    if (!written) {
        platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(written.message()));
        return;
    }
    accept();
}
