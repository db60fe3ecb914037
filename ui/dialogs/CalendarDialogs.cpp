#include "ui/dialogs/CalendarDialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/calendar/schedule.h"
#include "core/division/dates.h"
#include "platform/platform.h"
#include "ui/common/ProgramIcon.h"
#include "ui/common/RadioGroup.h"
#include "ui/dialogs/DatePicker.h"

namespace {

QString DateText(double day) {
    return QString::fromStdString(DayToText(day));
}

}  // namespace

void AddOkCancel(QDialog& dialog, QVBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel) {
    ok = new QPushButton(QCoreApplication::translate("TCheckedDialog", "OK"), &dialog);
    cancel = new QPushButton(QCoreApplication::translate("TCheckedDialog", "Cancel"), &dialog);
    ok->setDefault(true);
    auto* bar = new QHBoxLayout;
    bar->addStretch();
    bar->addWidget(ok);
    bar->addWidget(cancel);
    layout->addLayout(bar);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

TDateField::TDateField(QWidget* parent) : QWidget(parent) {
    edDate = new QLineEdit(this);
    btnDate = new QToolButton(this);
    btnDate->setIcon(CalendarIcon());
    btnDate->setToolTip(tr("Pick the date"));
    btnDate->setFocusPolicy(Qt::StrongFocus);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edDate);
    row->addWidget(btnDate);
    setFocusProxy(edDate);
    connect(btnDate, &QToolButton::clicked, this, [this] {
        double initial = Today();
        double typed = 0;
        if (Date(typed) && typed != 0) initial = typed;
        const double picked =
            PickDate(initial, btnDate->mapToGlobal(QPoint(btnDate->width(), btnDate->height())));
        if (picked != 0) SetDate(picked);
    });
}

void TDateField::SetDate(double day) {
    edDate->setText(day != 0 ? DateText(day) : QString());
}

bool TDateField::Date(double& day) const {
    day = 0;
    const QString text = edDate->text().trimmed();
    return text.isEmpty() || TextToDay(text.toStdString(), day).ok();
}

void TCheckedDialog::accept() {
    if (OnOK && !OnOK()) return;
    QDialog::accept();
}

TfrmCalendarOptions::TfrmCalendarOptions(QWidget* parent) : TCheckedDialog(parent) {
    setWindowTitle(tr("Season Calendar"));
    auto* layout = new QVBoxLayout(this);

    auto* dates = new QGroupBox(tr("Matchdays"), this);
    auto* form = new QFormLayout(dates);
    edFirst = new TDateField(dates);
    seEvery = new QSpinBox(dates);
    seEvery->setRange(1, MaxEvery);
    seEvery->setSuffix(tr(" days"));
    form->addRow(tr("&First matchday:"), edFirst);
    form->addRow(tr("&Between matchdays:"), seEvery);
    auto* leftRow = new QHBoxLayout;
    edLeftFrom = new TDateField(dates);
    edLeftTo = new TDateField(dates);
    btnAddLeftOut = new QPushButton(tr("&Leave Out"), dates);
    leftRow->addWidget(edLeftFrom);
    leftRow->addWidget(new QLabel(tr("to"), dates));
    leftRow->addWidget(edLeftTo);
    leftRow->addWidget(btnAddLeftOut);
    auto* leftLabel = new QLabel(tr("&Dates left out:"), dates);
    leftLabel->setBuddy(edLeftFrom->edDate);
    form->addRow(leftLabel, leftRow);
    lbLeftOut = new QListWidget(dates);
    lbLeftOut->setMaximumHeight(60);
    btnRemoveLeftOut = new QPushButton(tr("&Remove Date"), dates);
    form->addRow(lbLeftOut);
    auto* removeRow = new QHBoxLayout;
    removeRow->addWidget(btnRemoveLeftOut);
    removeRow->addStretch();
    form->addRow(removeRow);
    layout->addWidget(dates);

    auto* half = new QGroupBox(tr("Second half"), this);
    auto* halfRow = new QHBoxLayout(half);
    rbMirror = new QRadioButton(tr("&Mirrors the first"), half);
    rbApart = new QRadioButton(tr("Meetings &at least"), half);
    auto* scheme = new QButtonGroup(half);
    scheme->addButton(rbMirror);
    scheme->addButton(rbApart);
    TabStopOnChecked(*scheme);
    seApart = new QSpinBox(half);
    seApart->setRange(1, 22);
    seApart->setSuffix(tr(" rounds apart"));
    halfRow->addWidget(rbMirror);
    halfRow->addWidget(rbApart);
    halfRow->addWidget(seApart);
    halfRow->addStretch();
    layout->addWidget(half);

    auto* grounds = new QGroupBox(tr("Teams sharing a ground"), this);
    auto* groundsLayout = new QVBoxLayout(grounds);
    auto* groundRow = new QHBoxLayout;
    cbGround1 = new QComboBox(grounds);
    cbGround2 = new QComboBox(grounds);
    btnAddGround = new QPushButton(tr("&Share"), grounds);
    groundRow->addWidget(cbGround1, 1);
    groundRow->addWidget(new QLabel(tr("and"), grounds));
    groundRow->addWidget(cbGround2, 1);
    groundRow->addWidget(btnAddGround);
    groundsLayout->addLayout(groundRow);
    lbGrounds = new QListWidget(grounds);
    lbGrounds->setMaximumHeight(60);
    btnRemoveGround = new QPushButton(tr("Remove &Pair"), grounds);
    groundsLayout->addWidget(lbGrounds);
    groundsLayout->addWidget(btnRemoveGround, 0, Qt::AlignLeft);
    layout->addWidget(grounds);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());

    connect(btnAddLeftOut, &QPushButton::clicked, this, &TfrmCalendarOptions::btnAddLeftOutClick);
    connect(btnRemoveLeftOut, &QPushButton::clicked, this,
            &TfrmCalendarOptions::btnRemoveLeftOutClick);
    connect(btnAddGround, &QPushButton::clicked, this, &TfrmCalendarOptions::btnAddGroundClick);
    connect(btnRemoveGround, &QPushButton::clicked, this,
            &TfrmCalendarOptions::btnRemoveGroundClick);
    connect(rbApart, &QRadioButton::toggled, seApart, &QSpinBox::setEnabled);
}

void TfrmCalendarOptions::ShowPlan(const QStringList& teams, const TCalendarPlan& plan) {
    plan_ = plan;
    for (QComboBox* box : {cbGround1, cbGround2}) {
        box->clear();
        box->addItems(teams);
    }
    if (teams.size() > 1) cbGround2->setCurrentIndex(1);
    seApart->setMaximum(std::max(1, MaxApart(static_cast<int>(teams.size()))));
    edFirst->SetDate(plan.Dates.First != 0 ? plan.Dates.First : Today());
    seEvery->setValue(plan.Dates.Every);
    rbMirror->setChecked(plan.Scheme == SecondHalf::Mirror);
    rbApart->setChecked(plan.Scheme == SecondHalf::Apart);
    seApart->setEnabled(plan.Scheme == SecondHalf::Apart);
    seApart->setValue(plan.Apart);
    edLeftFrom->SetDate(0);
    edLeftTo->SetDate(0);
    ShowLists();
    edFirst->setFocus();
}

void TfrmCalendarOptions::ShowLists() {
    lbLeftOut->clear();
    for (const DateRange& r : plan_.Dates.LeftOut)
        lbLeftOut->addItem(r.From == r.To ? DateText(r.From)
                                          : DateText(r.From) + tr(" to ") + DateText(r.To));
    lbGrounds->clear();
    for (const GroundShare& g : plan_.SharedGrounds)
        lbGrounds->addItem(cbGround1->itemText(g.First - 1) + tr(" and ") +
                           cbGround1->itemText(g.Second - 1));
}

void TfrmCalendarOptions::btnAddLeftOutClick() {
    double from = 0;
    double to = 0;
    if (!edLeftFrom->Date(from) || from == 0 || !edLeftTo->Date(to) || (to != 0 && to < from)) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              tr("Give the date to leave out, or the first and the last date of "
                                 "a break"));
        return;
    }
    plan_.Dates.LeftOut.push_back({from, to != 0 ? to : from});
    edLeftFrom->SetDate(0);
    edLeftTo->SetDate(0);
    ShowLists();
    edLeftFrom->setFocus();
}

void TfrmCalendarOptions::btnRemoveLeftOutClick() {
    const int row = lbLeftOut->currentRow();
    if (row < 0 || row >= static_cast<int>(plan_.Dates.LeftOut.size())) {
        platform::Beep();
        return;
    }
    plan_.Dates.LeftOut.erase(plan_.Dates.LeftOut.begin() + row);
    ShowLists();
}

void TfrmCalendarOptions::btnAddGroundClick() {
    const GroundShare g{cbGround1->currentIndex() + 1, cbGround2->currentIndex() + 1};
    for (const GroundShare& other : plan_.SharedGrounds)
        for (int t : {other.First, other.Second})
            if (t == g.First || t == g.Second) {
                platform::ShowMessage(platform::MsgKind::Warning,
                                      tr("A team can share its ground with one other team only."));
                return;
            }
    if (g.First < 1 || g.Second < 1 || g.First == g.Second) {
        platform::Beep();
        return;
    }
    plan_.SharedGrounds.push_back(g);
    ShowLists();
}

void TfrmCalendarOptions::btnRemoveGroundClick() {
    const int row = lbGrounds->currentRow();
    if (row < 0 || row >= static_cast<int>(plan_.SharedGrounds.size())) {
        platform::Beep();
        return;
    }
    plan_.SharedGrounds.erase(plan_.SharedGrounds.begin() + row);
    ShowLists();
}

bool TfrmCalendarOptions::ReadPlan(TCalendarPlan& plan) {
    double first = 0;
    if (!edFirst->Date(first) || first == 0) {
        platform::ShowMessage(platform::MsgKind::Warning, tr("The first matchday is not a date."));
        edFirst->setFocus();
        return false;
    }
    plan = plan_;
    plan.Dates.First = first;
    plan.Dates.Every = seEvery->value();
    plan.Scheme = rbApart->isChecked() ? SecondHalf::Apart : SecondHalf::Mirror;
    plan.Apart = rbApart->isChecked() ? seApart->value() : 1;
    return true;
}

TfrmRedate::TfrmRedate(QWidget* parent) : TCheckedDialog(parent) {
    setWindowTitle(tr("Re-date Rounds"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    seFrom = new QSpinBox(this);
    seTo = new QSpinBox(this);
    edFirst = new TDateField(this);
    seEvery = new QSpinBox(this);
    seEvery->setRange(1, MaxEvery);
    seEvery->setSuffix(tr(" days"));
    form->addRow(tr("&From round:"), seFrom);
    form->addRow(tr("&To round:"), seTo);
    form->addRow(tr("&Its date:"), edFirst);
    form->addRow(tr("&Between rounds:"), seEvery);
    layout->addLayout(form);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());
}

TfrmMoveMatch::TfrmMoveMatch(QWidget* parent) : TCheckedDialog(parent) {
    setWindowTitle(tr("Move Match"));
    auto* layout = new QVBoxLayout(this);
    lblMatch = new QLabel(this);
    layout->addWidget(lblMatch);
    auto* form = new QFormLayout;
    edDate = new TDateField(this);
    edTime = new QLineEdit(this);
    edTime->setPlaceholderText(tr("HH:MM"));
    edTime->setMaxLength(5);
    form->addRow(tr("&Date:"), edDate);
    form->addRow(tr("&Kick-off:"), edTime);
    layout->addLayout(form);
    AddOkCancel(*this, layout, btnOK, btnCancel);
    setMinimumSize(sizeHint());
}
