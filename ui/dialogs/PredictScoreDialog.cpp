#include "ui/dialogs/PredictScoreDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>

#include "core/division/dates.h"
#include "platform/icons.h"
#include "platform/platform.h"
#include "ui/common/DesktopFontScaling.h"
#include "ui/common/Forms.h"
#include "ui/common/ProgramIcon.h"
#include "ui/dialogs/ChangeScoreDialog.h"
#include "ui/dialogs/DatePicker.h"

TfrmPredict::TfrmPredict(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Predict Score"));
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));
    setFixedSize(363, 155);

    lblTeams = new QLabel(this);
    // Two rows of room: the two longest team names do not fit on one.
    lblTeams->setGeometry(9, 4, 345, 30);
    lblTeams->setAlignment(Qt::AlignCenter);
    lblTeams->setTextFormat(Qt::PlainText);
    lblTeams->setWordWrap(true);

    Label1 = new QLabel(tr("Score:"), this);
    Label1->setGeometry(64, 40, 80, 24);
    seFor = NewScoreEdit(this, QRect(152, 40, 49, 24));
    seAway = NewScoreEdit(this, QRect(216, 40, 49, 24));

    Label2 = new QLabel(tr("Match Date:"), this);
    Label2->setGeometry(64, 76, 80, 24);
    edDate = new QLineEdit(this);
    edDate->setGeometry(152, 76, 81, 24);
    edDate->setReadOnly(true);
    btnDate = new QToolButton(this);
    btnDate->setGeometry(237, 76, 24, 24);
    btnDate->setIcon(CalendarIcon());

    btnCancel =
        new QPushButton(platform::StandardIcon(QStyle::SP_DialogCancelButton), tr("&Cancel"), this);
    btnCancel->setGeometry(8, 118, 89, 27);
    btnCancel->setAutoDefault(false);
    btnOK = new QPushButton(platform::StandardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    btnOK->setGeometry(266, 118, 89, 27);
    btnOK->setDefault(true);
    btnOK->setAutoDefault(false);

    ScaleWithDesktopFont(*this);
    connect(btnDate, &QToolButton::clicked, this, &TfrmPredict::btnDateClick);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
}

// Every opening starts on the home goals, whichever field was used last.
void TfrmPredict::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    seFor->setFocus();
}

void TfrmPredict::btnDateClick() {
    double initial = Today();
    const QString text = edDate->text();
    if (!text.isEmpty()) {
        const Outcome read = TextToDay(text.toStdString(), initial);
        if (!read) {
            platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(read.message()));
            return;
        }
    }
    const QPoint corner = btnDate->mapToGlobal(QPoint(btnDate->width(), btnDate->height()));
    const double picked = PickDate(initial, corner);
    if (picked != 0) edDate->setText(QString::fromStdString(DayToText(picked)));
}

std::optional<PredictAnswer> AskPredictScore(const QString& teams, int home, int away,
                                             const QString& date) {
    TfrmPredict& dialog = App().Predict();
    dialog.lblTeams->setText(teams);
    SetScoreValue(dialog.seFor, home);
    SetScoreValue(dialog.seAway, away);
    dialog.edDate->setText(date);
    if (platform::RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return PredictAnswer{dialog.seFor->value(), dialog.seAway->value(), dialog.edDate->text()};
}
