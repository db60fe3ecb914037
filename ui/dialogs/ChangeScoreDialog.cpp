#include "ui/dialogs/ChangeScoreDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <algorithm>

#include "platform/icons.h"
#include "platform/platform.h"
#include "ui/common/DesktopFontScaling.h"
#include "ui/common/Forms.h"
#include "ui/dialogs/ScoreEdit.h"

QSpinBox* NewScoreEdit(QWidget* parent, const QRect& geometry) {
    auto* edit = new TScoreEdit(parent);
    edit->setGeometry(geometry);
    edit->setRange(0, MaxScoreByArrows);
    return edit;
}

void SetScoreValue(QSpinBox* edit, int goals) {
    // A stored score above the arrows' limit keeps its value: OK then changes nothing.
    edit->setMaximum(std::max(MaxScoreByArrows, goals));
    edit->setValue(goals);
}

TfrmChScore::TfrmChScore(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(tr("Change Score"));
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));
    setFixedSize(323, 113);

    lblTeams = new QLabel(this);
    // Two rows of room: the two longest team names do not fit on one.
    lblTeams->setGeometry(9, 4, 305, 30);
    lblTeams->setAlignment(Qt::AlignCenter);
    lblTeams->setTextFormat(Qt::PlainText);
    lblTeams->setWordWrap(true);

    seFor = NewScoreEdit(this, QRect(96, 40, 49, 24));
    seAway = NewScoreEdit(this, QRect(178, 40, 49, 24));

    BitBtn2 = new QPushButton(platform::StandardIcon(QStyle::SP_DialogOkButton), tr("OK"), this);
    BitBtn2->setGeometry(8, 76, 89, 27);
    BitBtn2->setDefault(true);
    BitBtn2->setAutoDefault(false);
    BitBtn1 =
        new QPushButton(platform::StandardIcon(QStyle::SP_DialogCancelButton), tr("&Cancel"), this);
    BitBtn1->setGeometry(226, 76, 89, 27);
    BitBtn1->setAutoDefault(false);

    ScaleWithDesktopFont(*this);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmChScore::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    seFor->setFocus();
}

std::optional<ScoreAnswer> AskChangeScore(const QString& teams, int home, int away) {
    TfrmChScore& dialog = App().ChScore();
    dialog.lblTeams->setText(teams);
    SetScoreValue(dialog.seFor, home);
    SetScoreValue(dialog.seAway, away);
    if (platform::RunModal(dialog) != QDialog::Accepted) return std::nullopt;
    return ScoreAnswer{dialog.seFor->value(), dialog.seAway->value()};
}
