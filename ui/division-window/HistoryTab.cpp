#include "ui/division-window/HistoryTab.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/division/division.h"
#include "core/division/text.h"
#include "core/division/translate.h"
#include "core/export/historytext.h"
#include "platform/platform.h"
#include "ui/division-window/ChangeCommand.h"
#include "ui/division-window/DivisionContext.h"
#include "ui/division-window/FitToText.h"
#include "ui/division-window/PageParts.h"
#include "ui/printouts/HistoryPrintout.h"

namespace {

const std::vector<int> ColumnWidths = {112, 84, 140, 110};
// Below the list: the note and the buttons.
constexpr int FootHeight = 88;
constexpr int NoteHeight = 30;
constexpr int StepRole = Qt::UserRole;

}  // namespace

THistoryTab::THistoryTab(TDivisionContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    lvHistory = new QTableWidget(this);
    lvHistory->setGeometry(8, 8, 441, 236);
    QStringList titles;
    for (size_t c = 0; c < HistoryColumns.size(); ++c)
        titles << QString::fromStdString(HistoryColumnTitle(c));
    pageparts::SetUpRowList(lvHistory, titles, ColumnWidths);
    fittotext::FitColumnTitles(*lvHistory);

    lblHistoryNote = new QLabel(tr("The changes since the division was opened can be undone and "
                                   "redone up to the one chosen; earlier changes (in grey) are "
                                   "shown only. Undone changes stay listed."),
                                this);
    lblHistoryNote->setGeometry(8, 248, 441, 30);
    lblHistoryNote->setWordWrap(true);

    btnUndoTo = pageparts::MakeButton(tr("&Undo to Here"), this, QRect(8, 286, 105, 33),
                                      tr("Undo the chosen change and every later one"));
    btnRedoTo = pageparts::MakeButton(tr("Re&do to Here"), this, QRect(120, 286, 105, 33),
                                      tr("Redo the undone changes up to the chosen one"));
    btnHistoryPrint = pageparts::MakeButton(tr("&Print"), this, QRect(344, 286, 105, 33),
                                            tr("Print the change history"));
    fittotext::FitButtonRow({btnUndoTo, btnRedoTo, btnHistoryPrint}, 7);

    setTabOrder(lvHistory, btnUndoTo);
    setTabOrder(btnUndoTo, btnRedoTo);
    setTabOrder(btnRedoTo, btnHistoryPrint);

    connect(btnUndoTo, &QPushButton::clicked, this, &THistoryTab::btnUndoToClick);
    connect(btnRedoTo, &QPushButton::clicked, this, &THistoryTab::btnRedoToClick);
    connect(btnHistoryPrint, &QPushButton::clicked, this, &THistoryTab::btnHistoryPrintClick);
    connect(lvHistory, &QTableWidget::cellDoubleClicked, this, [this] {
        const int step = SelectedStep();
        if (step >= 0 && step >= context_.Steps().index())
            btnRedoToClick();
        else
            btnUndoToClick();
    });
    connect(&context_.Steps(), &QUndoStack::indexChanged, this, &THistoryTab::Follow);
    connect(&context_, &TDivisionContext::divisionChanged, this, &THistoryTab::Follow);
}

// The list takes the room the tab has; the note (two lines, or as many as its words need) and
// the buttons stay under it.
void THistoryTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int listWidth = std::max(441, width() - 16);
    const int noteHeight = std::max(NoteHeight, lblHistoryNote->heightForWidth(listWidth));
    const int listHeight = std::max(120, height() - 8 - FootHeight - (noteHeight - NoteHeight));
    lvHistory->setGeometry(8, 8, listWidth, listHeight);
    const int foot = 8 + listHeight;
    lblHistoryNote->setGeometry(8, foot + 4, listWidth, noteHeight);
    const int buttons = foot + 12 + noteHeight;
    btnUndoTo->move(8, buttons);
    btnRedoTo->move(std::max(120, btnUndoTo->geometry().right() + 8), buttons);
    btnHistoryPrint->move(8 + listWidth - btnHistoryPrint->width(), buttons);
}

void THistoryTab::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (stale_) FillHistory();
}

void THistoryTab::Follow() {
    if (isVisible())
        FillHistory();
    else
        stale_ = true;
}

void THistoryTab::FillHistory() {
    stale_ = false;
    const THistory& history = context_.Div().History;
    // This opening's steps by the number of their entries.
    std::map<std::uint64_t, int> steps;
    const QUndoStack& stack = context_.Steps();
    for (int i = 0; i < stack.count(); ++i)
        steps[static_cast<const TChangeCommand*>(stack.command(i))->Entry()] = i;
    const std::uint64_t firstOfOpening = context_.FirstEntryOfOpening();

    const int previous = lvHistory->currentRow();
    const QSignalBlocker block(lvHistory);
    lvHistory->clearContents();
    const int rows = static_cast<int>(history.Entries.size()) + (history.Dropped > 0 ? 1 : 0);
    lvHistory->setRowCount(rows);
    const QColor earlier = palette().color(QPalette::Disabled, QPalette::Text);
    int row = 0;
    for (size_t i = history.Entries.size(); i-- > 0; ++row) {
        const THistoryEntry& entry = history.Entries[i];
        const std::uint64_t number = TDivisionContext::HistoryEntryNumber(history, i);
        const auto step = steps.find(number);
        const HistoryRow cells = HistoryEntryRow(entry);
        for (int c = 0; c < 5; ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(cells[static_cast<size_t>(c)]));
            if (c >= 2) item->setToolTip(item->text());
            item->setData(StepRole, step != steps.end() ? step->second : -1);
            if (number < firstOfOpening) item->setForeground(earlier);
            if (entry.Undone) {
                QFont italic = item->font();
                italic.setItalic(true);
                item->setFont(italic);
            }
            lvHistory->setItem(row, c, item);
        }
    }
    if (history.Dropped > 0) {
        auto* note = new QTableWidgetItem(
            QString::fromStdString(Texts::translate("History", HistoryDroppedNote)));
        note->setData(StepRole, -1);
        note->setForeground(earlier);
        lvHistory->setItem(row, 2, note);
    }
    if (rows > 0) lvHistory->setCurrentCell(std::clamp(previous, 0, rows - 1), 0);
}

int THistoryTab::SelectedStep() const {
    const QTableWidgetItem* item = lvHistory->item(lvHistory->currentRow(), 2);
    return item ? item->data(StepRole).toInt() : -1;
}

void THistoryTab::btnUndoToClick() {
    const int step = SelectedStep();
    QUndoStack& stack = context_.Steps();
    if (step < 0 || step >= stack.index()) {
        platform::Beep();
        return;
    }
    stack.setIndex(step);
}

void THistoryTab::btnRedoToClick() {
    const int step = SelectedStep();
    QUndoStack& stack = context_.Steps();
    if (step < 0 || step < stack.index()) {
        platform::Beep();
        return;
    }
    stack.setIndex(step + 1);
}

void THistoryTab::btnHistoryPrintClick() {
    HistoryPrintout printout;
    printout.TableName = QString::fromStdString(context_.Div().TableNameUtf8());
    for (int r = 0; r < lvHistory->rowCount(); ++r) {
        std::array<QString, 5> row;
        for (int c = 0; c < 5; ++c)
            if (const QTableWidgetItem* item = lvHistory->item(r, c))
                row[static_cast<size_t>(c)] = item->text();
        printout.Rows.push_back(row);
    }
    PrintHistory(&context_.Window(), printout);
}
