#include "ui/division-window/AdjustmentsTab.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <algorithm>
#include <string>
#include <vector>

#include "core/division/dates.h"
#include "core/division/division.h"
#include "core/division/text.h"
#include "core/export/exporttext.h"
#include "core/results/adjustments.h"
#include "platform/platform.h"
#include "ui/common/NameEdit.h"
#include "ui/common/TeamComboBox.h"
#include "ui/dialogs/DatePicker.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/FitToText.h"
#include "ui/division-window/PageParts.h"

using fittotext::FitButtonRow;
using pageparts::MakeLabel;

namespace {

const std::vector<int> ColumnWidths = {62, 147, 45, 183};
constexpr const char* NoDate = QT_TRANSLATE_NOOP("TAdjustmentsTab", "None");
constexpr const char* ZeroPointsMessage = QT_TRANSLATE_NOOP(
    "TAdjustmentsTab", "Enter the points to take off (below 0) or to award (above 0)");

QString PointsText(int points) {
    return points > 0 ? QStringLiteral("+") + QString::number(points) : QString::number(points);
}

}  // namespace

TAdjustmentsTab::TAdjustmentsTab(TDivisionContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    lvAdjustments = new QTableWidget(this);
    lvAdjustments->setGeometry(8, 8, 441, 140);
    pageparts::SetUpRowList(lvAdjustments, {tr("Date"), tr("Team"), tr("Points"), tr("Reason")},
                            ColumnWidths);
    fittotext::FitColumnTitles(*lvAdjustments);

    // The captions' column, then the controls at its right as designed, or further right after a
    // longer caption.
    cbAdjTeam = new TTeamComboBox(this);
    lblAdjTeam = MakeLabel(tr("T&eam:"), this, {8, 164}, cbAdjTeam);
    lblAdjDateCaption = MakeLabel(tr("Date:"), this, {8, 198});
    lblAdjReason = MakeLabel(tr("Rea&son:"), this, {8, 232});
    const int left =
        std::max({72, lblAdjTeam->geometry().right() + 8, lblAdjDateCaption->geometry().right() + 8,
                  lblAdjReason->geometry().right() + 8});
    const int shift = left - 72;
    cbAdjTeam->setGeometry(left, 160, 209, 24);
    spAdjPoints = new QSpinBox(this);
    spAdjPoints->setRange(-MaxAdjustmentPoints, MaxAdjustmentPoints);
    lblAdjPoints = MakeLabel(tr("&Points:"), this, {300 + shift, 164}, spAdjPoints);
    spAdjPoints->setGeometry(std::max(360 + shift, lblAdjPoints->geometry().right() + 8), 160, 56,
                             24);

    lblAdjDate = new QLabel(this);
    lblAdjDate->setGeometry(left, 198, 80, 16);
    btnAdjDate = pageparts::MakeButton(tr("Pic&k Date..."), this, QRect(160 + shift, 192, 105, 26),
                                       tr("Choose the day the adjustment takes effect"));
    btnAdjNoDate = pageparts::MakeButton(tr("&No Date"), this, QRect(272 + shift, 192, 105, 26),
                                         tr("The adjustment counts whatever the cut-off date"));
    FitButtonRow({btnAdjDate, btnAdjNoDate}, 7);

    edtAdjReason = new QLineEdit(this);
    edtAdjReason->setGeometry(left, 228, std::max(377 - shift, 200), 24);
    SetUpNameEdit(*edtAdjReason, ReasonCapacity, EditText::Cp1252);
    lblAdjReason->setBuddy(edtAdjReason);

    btnAdjAdd = pageparts::MakeButton(tr("A&dd"), this, QRect(8, 276, 105, 41),
                                      tr("Add an adjustment as described"));
    btnAdjChange = pageparts::MakeButton(tr("&Change"), this, QRect(176, 276, 105, 41),
                                         tr("Change selected adjustment as described"));
    btnAdjRemove = pageparts::MakeButton(tr("Remo&ve"), this, QRect(344, 276, 105, 41),
                                         tr("Remove selected adjustment"));
    FitButtonRow({btnAdjAdd, btnAdjChange, btnAdjRemove}, 8);

    setTabOrder(lvAdjustments, cbAdjTeam);
    setTabOrder(cbAdjTeam, spAdjPoints);
    setTabOrder(spAdjPoints, btnAdjDate);
    setTabOrder(btnAdjDate, btnAdjNoDate);
    setTabOrder(btnAdjNoDate, edtAdjReason);
    setTabOrder(edtAdjReason, btnAdjAdd);
    setTabOrder(btnAdjAdd, btnAdjChange);
    setTabOrder(btnAdjChange, btnAdjRemove);

    connect(lvAdjustments, &QTableWidget::itemSelectionChanged, this,
            &TAdjustmentsTab::lvAdjustmentsClick);
    connect(btnAdjDate, &QPushButton::clicked, this, &TAdjustmentsTab::btnAdjDateClick);
    connect(btnAdjNoDate, &QPushButton::clicked, this, &TAdjustmentsTab::btnAdjNoDateClick);
    connect(btnAdjAdd, &QPushButton::clicked, this, &TAdjustmentsTab::btnAdjAddClick);
    connect(btnAdjChange, &QPushButton::clicked, this, &TAdjustmentsTab::btnAdjChangeClick);
    connect(btnAdjRemove, &QPushButton::clicked, this, &TAdjustmentsTab::btnAdjRemoveClick);
    // A renamed team's new name in the list and the drop-down at once.
    connect(&context_, &TDivisionContext::teamRenamed, this, &TAdjustmentsTab::FillAdjustments);
}

void TAdjustmentsTab::FillAdjustments() {
    const Division& div = context_.Div();
    {
        const QSignalBlocker list(lvAdjustments);
        lvAdjustments->clearContents();
        lvAdjustments->setRowCount(static_cast<int>(div.Adjustments.size()));
        for (int r = 0; r < lvAdjustments->rowCount(); ++r) FillRow(r);
        lvAdjustments->setCurrentCell(-1, -1);
    }
    cbAdjTeam->clear();
    for (int t = 1; t <= div.TeamCount(); ++t)
        cbAdjTeam->addItem(QString::fromStdString(div.TeamNameUtf8(t)));
    cbAdjTeam->setCurrentIndex(div.TeamCount() > 0 ? 0 : -1);
    spAdjPoints->setValue(0);
    AdjDate = 0;
    ShowDate();
    edtAdjReason->clear();
}

void TAdjustmentsTab::FillRow(int row) {
    const Division& div = context_.Div();
    const TAdjustment& a = div.Adjustments[static_cast<size_t>(row)];
    const QString cells[4] = {a.Date != 0 ? QString::fromStdString(DayToText(a.Date)) : QString(),
                              QString::fromStdString(div.TeamNameUtf8(a.Team)),
                              PointsText(a.Points), FromCp1252(a.Reason.str())};
    for (int c = 0; c < 4; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        if (c == 2) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lvAdjustments->setItem(row, c, item);
    }
    lvAdjustments->item(row, 3)->setToolTip(QString::fromStdString(AdjustmentText(a)));
}

void TAdjustmentsTab::ShowDate() {
    lblAdjDate->setText(AdjDate != 0 ? QString::fromStdString(DayToText(AdjDate)) : tr(NoDate));
}

int TAdjustmentsTab::SelectedAdjustment() const {
    const int row = lvAdjustments->currentRow();
    const bool chosen = row >= 0 && row < static_cast<int>(context_.Div().Adjustments.size()) &&
                        lvAdjustments->selectionModel()->isRowSelected(row, QModelIndex());
    return chosen ? row : -1;
}

// A chosen row puts its adjustment into the controls, ready to be changed.
void TAdjustmentsTab::lvAdjustmentsClick() {
    const int row = SelectedAdjustment();
    if (row < 0) return;
    const TAdjustment& a = context_.Div().Adjustments[static_cast<size_t>(row)];
    cbAdjTeam->setCurrentIndex(a.Team - 1);
    spAdjPoints->setValue(a.Points);
    AdjDate = a.Date;
    ShowDate();
    edtAdjReason->setText(FromCp1252(a.Reason.str()));
}

void TAdjustmentsTab::btnAdjDateClick() {
    const QPoint corner = btnAdjDate->mapToGlobal(QPoint(0, btnAdjDate->height()));
    const double picked = PickDate(AdjDate != 0 ? AdjDate : Today(), corner);
    if (picked == 0) return;
    AdjDate = picked;
    ShowDate();
}

void TAdjustmentsTab::btnAdjNoDateClick() {
    AdjDate = 0;
    ShowDate();
}

bool TAdjustmentsTab::FromControls(TAdjustment& a) {
    const Division& div = context_.Div();
    const int team = cbAdjTeam->currentIndex() + 1;
    std::string reason;
    if (team < 1 || team > div.TeamCount() || !ToCp1252(edtAdjReason->text(), reason)) {
        platform::Beep();
        return false;
    }
    if (spAdjPoints->value() == 0) {
        platform::ShowMessage(platform::MsgKind::Warning, tr(ZeroPointsMessage));
        spAdjPoints->setFocus();
        return false;
    }
    a.Team = static_cast<std::uint8_t>(team);
    a.Points = static_cast<std::int8_t>(spAdjPoints->value());
    a.Date = AdjDate;
    a.Reason.set(reason);
    return AdjustmentIsValid(a, div.TeamCount());
}

void TAdjustmentsTab::btnAdjAddClick() {
    TAdjustment a;
    if (!FromControls(a)) return;
    Outcome added = Outcome::Success();
    context_.ChangeDivision({TDivisionChange::AdjustmentsChanged}, [&](Division& div) {
        added = AddAdjustment(div, a);
        return added.ok();
    });
    if (!added) {
        platform::ShowMessage(platform::MsgKind::Warning, QString::fromStdString(added.message()));
        return;
    }
    const int row = static_cast<int>(context_.Div().Adjustments.size()) - 1;
    const QSignalBlocker list(lvAdjustments);
    lvAdjustments->setRowCount(row + 1);
    FillRow(row);
    lvAdjustments->setCurrentCell(row, 0);
    lvAdjustments->scrollToItem(lvAdjustments->item(row, 0));
}

void TAdjustmentsTab::btnAdjChangeClick() {
    const int row = SelectedAdjustment();
    if (row < 0) {
        platform::Beep();
        return;
    }
    TAdjustment a;
    if (!FromControls(a)) return;
    Outcome changed = Outcome::Success();
    context_.ChangeDivision({TDivisionChange::AdjustmentsChanged}, [&](Division& div) {
        changed = ChangeAdjustment(div, static_cast<size_t>(row), a);
        return changed.ok();
    });
    if (!changed) {
        platform::ShowMessage(platform::MsgKind::Warning,
                              QString::fromStdString(changed.message()));
        return;
    }
    const QSignalBlocker list(lvAdjustments);
    FillRow(row);
    lvAdjustments->setCurrentCell(row, 0);
}

void TAdjustmentsTab::btnAdjRemoveClick() {
    const int row = SelectedAdjustment();
    if (row < 0) {
        platform::Beep();
        return;
    }
    const Division& div = context_.Div();
    const TAdjustment& a = div.Adjustments[static_cast<size_t>(row)];
    const QString question = tr("Remove adjustment for %1: %2")
                                 .arg(QString::fromStdString(div.TeamNameUtf8(a.Team)),
                                      QString::fromStdString(AdjustmentText(a)));
    if (platform::ShowMessage(platform::MsgKind::Confirmation, question,
                              platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
        return;
    context_.ChangeDivision({TDivisionChange::AdjustmentsChanged}, [row](Division& edited) {
        return RemoveAdjustment(edited, static_cast<size_t>(row));
    });
    const QSignalBlocker list(lvAdjustments);
    lvAdjustments->removeRow(row);
    lvAdjustments->setCurrentCell(-1, -1);
}
