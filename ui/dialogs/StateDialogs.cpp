#include "ui/dialogs/StateDialogs.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/division/text.h"
#include "core/results/resultentry.h"
#include "ui/common/NameEdit.h"
#include "ui/dialogs/ScoreEdit.h"

QLineEdit* MakeReasonEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    SetUpNameEdit(*edit, StateReasonCapacity);
    edit->setMinimumWidth(260);
    return edit;
}

std::string ReasonBytes(const QLineEdit& edit) {
    std::string bytes;
    ToCp1252(edit.text().left(StateReasonCapacity), bytes);
    return bytes;
}

TfrmAward::TfrmAward(QWidget* parent) : TCheckedDialog(parent) {
    setWindowTitle(tr("Award Match"));
    auto* layout = new QVBoxLayout(this);
    lblMatch = new QLabel(this);
    layout->addWidget(lblMatch);

    auto* side = new QGroupBox(tr("Awarded to"), this);
    auto* sides = new QVBoxLayout(side);
    rbHome = new QRadioButton(side);
    rbAway = new QRadioButton(side);
    sides->addWidget(rbHome);
    sides->addWidget(rbAway);
    layout->addWidget(side);

    auto* scoreRow = new QHBoxLayout;
    cbScore = new QCheckBox(tr("With the &score"), this);
    seHome = new TScoreEdit(this);
    seAway = new TScoreEdit(this);
    for (QSpinBox* goals : {seHome, seAway}) goals->setRange(0, MaxScore);
    seHome->setAccessibleName(tr("Home goals"));
    seAway->setAccessibleName(tr("Away goals"));
    scoreRow->addWidget(cbScore);
    scoreRow->addWidget(seHome);
    scoreRow->addWidget(new QLabel(QStringLiteral("-"), this));
    scoreRow->addWidget(seAway);
    scoreRow->addStretch();
    layout->addLayout(scoreRow);

    auto* form = new QFormLayout;
    edReason = MakeReasonEdit(this);
    form->addRow(tr("&Reason:"), edReason);
    layout->addLayout(form);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());

    const auto follow = [this] {
        seHome->setEnabled(cbScore->isChecked());
        seAway->setEnabled(cbScore->isChecked());
    };
    connect(cbScore, &QCheckBox::toggled, this, follow);
    // The score favours the side the match goes to: 3-0 to start with, turned round when the
    // other side is chosen.
    const auto sideChosen = [this] {
        if (!cbScore->isChecked()) return;
        const bool home = rbHome->isChecked();
        const int h = seHome->value(), a = seAway->value();
        if (h == a) {
            (home ? seHome : seAway)->setValue(std::max(3, h + 1));
        } else if ((h > a) != home) {
            seHome->setValue(a);
            seAway->setValue(h);
        }
    };
    connect(rbHome, &QRadioButton::toggled, this, sideChosen);
    connect(cbScore, &QCheckBox::toggled, this, sideChosen);
    follow();
}

void TfrmAward::Show(const QString& home, const QString& away, const TMatchState* state) {
    lblMatch->setText(tr("%1 v %2").arg(home, away));
    rbHome->setText(home);
    rbAway->setText(away);
    const bool awarded = state && (state->State == MatchState::AwardedHome ||
                                   state->State == MatchState::AwardedAway);
    (awarded && state->State == MatchState::AwardedAway ? rbAway : rbHome)->setChecked(true);
    cbScore->setChecked(awarded && state->WithScore);
    seHome->setValue(awarded && state->WithScore ? state->HomeGoals : 0);
    seAway->setValue(awarded && state->WithScore ? state->AwayGoals : 0);
    edReason->setText(state ? FromCp1252(state->Reason.str()) : QString());
}

TfrmStateReason::TfrmStateReason(QWidget* parent) : TCheckedDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    lblMatch = new QLabel(this);
    layout->addWidget(lblMatch);
    auto* form = new QFormLayout;
    edReason = MakeReasonEdit(this);
    form->addRow(tr("&Reason:"), edReason);
    layout->addLayout(form);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());
}

TfrmWithdraw::TfrmWithdraw(QWidget* parent) : TCheckedDialog(parent) {
    setWindowTitle(tr("Withdraw Team"));
    auto* layout = new QVBoxLayout(this);
    lblTeam = new QLabel(this);
    layout->addWidget(lblTeam);
    auto* record = new QGroupBox(tr("Its record"), this);
    auto* kinds = new QVBoxLayout(record);
    rbExpunged = new QRadioButton(tr("&Expunged: the team listed last"), record);
    rbLeftOut = new QRadioButton(tr("Expunged, the team &left out of the table"), record);
    rbStands =
        new QRadioButton(tr("S&tands: its remaining matches awarded to the opponents"), record);
    for (QRadioButton* b : {rbExpunged, rbLeftOut, rbStands}) kinds->addWidget(b);
    rbExpunged->setChecked(true);
    layout->addWidget(record);
    auto* form = new QFormLayout;
    edDate = new TDateField(this);
    edReason = MakeReasonEdit(this);
    form->addRow(tr("&Date:"), edDate);
    form->addRow(tr("&Reason:"), edReason);
    layout->addLayout(form);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());
}

WithdrawalKind TfrmWithdraw::Kind() const {
    if (rbStands->isChecked()) return WithdrawalKind::RecordStands;
    return rbLeftOut->isChecked() ? WithdrawalKind::ExpungedLeftOut : WithdrawalKind::Expunged;
}
