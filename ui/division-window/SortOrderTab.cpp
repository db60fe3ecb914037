#include "ui/division-window/SortOrderTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <string>
#include <vector>

#include "core/division/division.h"
#include "core/engine/presets.h"
#include "core/engine/sortrules.h"
#include "core/states/matchstates.h"
#include "platform/icons.h"
#include "platform/platform.h"
#include "ui/dialogs/DecidedOrderDialog.h"
#include "ui/division-window/DivisionContext.h"

namespace {

constexpr int MinListWidth = 121;
constexpr int MinListHeight = 105;
constexpr int Glyph = 25;

// A button showing a picture only: its name for screen readers, its hint for the pointer;
// placed by LayOut.
QPushButton* GlyphButton(QWidget* parent, QStyle::StandardPixmap glyph, const QString& name,
                         const QString& hint) {
    auto* button = new QPushButton(parent);
    button->resize(Glyph, Glyph);
    button->setIcon(platform::StandardIcon(glyph));
    button->setAccessibleName(name);
    button->setToolTip(hint);
    button->setAutoDefault(false);
    return button;
}

std::vector<std::string> Names(const QListWidget& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count(); ++i) names.push_back(list.item(i)->text().toStdString());
    return names;
}

void Fill(QListWidget& list, const std::vector<std::string>& names) {
    list.clear();
    for (const std::string& name : names) list.addItem(QString::fromStdString(name));
}

}  // namespace

TSortOrderTab::TSortOrderTab(TDivisionContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {
    const QFont listFont = platform::UiFont(QStringLiteral("MS Sans Serif"), 11);

    Panel = new QFrame(this);
    Panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    GroupBoxAvail = new QGroupBox(tr("Available Rules:"), Panel);
    lbAvail = new TSortList(*this, GroupBoxAvail);
    lbAvail->setFont(listFont);

    btnRight = GlyphButton(Panel, QStyle::SP_ArrowRight, tr("Make active"),
                           tr("Make the selected rule active, applied after the others"));
    btnLeft = GlyphButton(Panel, QStyle::SP_ArrowLeft, tr("Make available"),
                          tr("Take the selected rule out of the active rules"));

    GroupBoxActive = new QGroupBox(tr("Active Rules:"), Panel);
    lbActive = new TSortList(*this, GroupBoxActive);
    lbActive->setFont(listFont);

    btnRestore = GlyphButton(Panel, QStyle::SP_BrowserReload, tr("Undo any changes"),
                             tr("Undo any changes"));
    btnUp = GlyphButton(Panel, QStyle::SP_ArrowUp, tr("Move up"),
                        tr("Move the selected active rule up: it applies sooner"));
    btnDown = GlyphButton(Panel, QStyle::SP_ArrowDown, tr("Move down"),
                          tr("Move the selected active rule down: it applies later"));

    PanelInfo = new QFrame(this);
    PanelInfo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString infos[] = {
        tr("The active sort rules determine the order of teams within the league table"),
        tr("The position of an active rule, from top to bottom, determines the order that the "
           "rules are applied"),
        tr("There must be at least one active sort rule."),
    };
    QLabel** labels[] = {&lblInfo1, &lblInfo2, &lblInfo3};
    for (int i = 0; i < 3; ++i) {
        QLabel* label = new QLabel(infos[i], PanelInfo);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        *labels[i] = label;
    }

    // The presets and the decided order, under the labels.
    PanelPreset = new QFrame(this);
    PanelPreset->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    lblPreset = new QLabel(tr("&Preset:"), PanelPreset);
    cbPreset = new QComboBox(PanelPreset);
    cbPreset->addItem(tr("(none)"));
    for (const SortPreset& preset : SortPresets) {
        cbPreset->addItem(QString::fromLatin1(preset.Name));
        cbPreset->setItemData(cbPreset->count() - 1,
                              QString::fromStdString(SortPresetSeasons(preset)), Qt::ToolTipRole);
    }
    lblPreset->setBuddy(cbPreset);
    btnDecided = new QPushButton(tr("&Decided Order..."), PanelPreset);
    btnDecided->setAutoDefault(false);
    btnDecided->setToolTip(tr("The order of teams level on every rule above \"Decided order\""));
    lblPresetInfo = new QLabel(PanelPreset);
    lblPresetInfo->setWordWrap(true);
    lblPresetInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPresetInfo->setTextFormat(Qt::PlainText);

    // Beside the rules, the division's setting for its awarded matches; set at once.
    cbAwardedH2h = new QCheckBox(tr("Awarded matches &count in the head-to-head rules"), this);
    cbAwardedH2h->setToolTip(
        tr("Whether a match awarded to one side counts in the tables of the teams' meetings"));
    connect(cbAwardedH2h, &QCheckBox::toggled, this, [this](bool counts) {
        context_.ChangeDivision({TDivisionChange::SortRulesChanged}, [counts](Division& div) {
            bool changed = false;
            SetAwardedInHeadToHead(div, counts, &changed);
            return changed;
        });
    });

    connect(cbPreset, &QComboBox::activated, this, &TSortOrderTab::cbPresetChange);
    connect(btnDecided, &QPushButton::clicked, this, &TSortOrderTab::btnDecidedClick);
    connect(btnUp, &QPushButton::clicked, this, &TSortOrderTab::btnUpClick);
    connect(btnDown, &QPushButton::clicked, this, &TSortOrderTab::btnDownClick);
    connect(btnRight, &QPushButton::clicked, this, &TSortOrderTab::btnRightClick);
    connect(btnLeft, &QPushButton::clicked, this, &TSortOrderTab::btnLeftClick);
    connect(btnRestore, &QPushButton::clicked, this, &TSortOrderTab::btnRestoreClick);

    context_.SortUpdateHandler = [this] { SortUpdate(); };
    LayOut();
}

// The lists as large as designed and, where the tab has the room, as every rule's name needs;
// the buttons beside them, and below them the notes, the presets and the check box.
void TSortOrderTab::LayOut() {
    const QFontMetrics metrics(lbAvail->font());
    int widest = 0;
    for (const SortRule& rule : SortRuleTable)
        widest = std::max(
            widest, metrics.horizontalAdvance(QString::fromStdString(SortRuleTitle(rule.Code))));
    // The panel's width beside its two lists, and the room for the panel: the tab's, the design's
    // page the least.
    constexpr int Beside = 10 + 8 + Glyph + 8 + 8 + Glyph + 10 + 2 * 16, DesignRoom = 456;
    const int room = std::max(DesignRoom, width() - 16);
    const int listWidth = std::max(MinListWidth, std::min(widest + 12, (room - Beside) / 2));
    const int listHeight = std::max(
        MinListHeight, static_cast<int>(SortRuleTable.size()) * (metrics.height() + 1) + 8);
    const int boxWidth = listWidth + 16, boxHeight = listHeight + 28;
    const int buttonsLeft = 10 + boxWidth + 8;
    const int activeLeft = buttonsLeft + Glyph + 8;
    const int sideLeft = activeLeft + boxWidth + 8;

    Panel->setGeometry(8, 8, std::max(440, sideLeft + Glyph + 10), boxHeight + 17);
    GroupBoxAvail->setGeometry(10, 8, boxWidth, boxHeight);
    lbAvail->setGeometry(8, 20, listWidth, listHeight);
    const int middle = 8 + boxHeight / 2;
    btnRight->move(buttonsLeft, middle - Glyph - 6);
    btnLeft->move(buttonsLeft, middle + 6);
    GroupBoxActive->setGeometry(activeLeft, 8, boxWidth, boxHeight);
    lbActive->setGeometry(8, 20, listWidth, listHeight);
    btnRestore->move(sideLeft, 28);
    btnUp->move(sideLeft, 64);
    btnDown->move(sideLeft, 100);

    // The second line takes two rows; each line takes as many as its words need, the next one
    // below it.
    const int tops[] = {8, 30, 68};
    const int heights[] = {18, 34, 18};
    const int infoWidth = Panel->width() - 16;
    int bottom = 0;
    QLabel* const labels[] = {lblInfo1, lblInfo2, lblInfo3};
    for (int i = 0; i < 3; ++i) {
        const int top = std::max(tops[i], bottom + 4);
        labels[i]->setGeometry(8, top, infoWidth,
                               std::max(heights[i], labels[i]->heightForWidth(infoWidth)));
        bottom = labels[i]->geometry().bottom() + 1;
    }
    PanelInfo->setGeometry(8, Panel->y() + Panel->height() + 8, Panel->width(),
                           std::max(92, bottom + 6));

    // The presets give up what the lines above needed beyond their design, down to two lines of
    // their own; the button is as wide as its caption needs, the presets taking what is left.
    const int presetHeight = std::max(74, 96 - (PanelInfo->height() - 92));
    PanelPreset->setGeometry(8, PanelInfo->y() + PanelInfo->height() + 8, Panel->width(),
                             presetHeight);
    lblPreset->setGeometry(8, 10, std::max(48, lblPreset->sizeHint().width()), 18);
    const int decidedWidth = std::max(118, btnDecided->sizeHint().width());
    btnDecided->setGeometry(PanelPreset->width() - 8 - decidedWidth, 5, decidedWidth, 26);
    const int presetLeft = std::max(58, lblPreset->geometry().right() + 3);
    cbPreset->setGeometry(presetLeft, 6, btnDecided->x() - 8 - presetLeft, 24);
    lblPresetInfo->setGeometry(8, 36, PanelPreset->width() - 16, presetHeight - 42);

    cbAwardedH2h->setGeometry(8, PanelPreset->y() + PanelPreset->height() + 8, Panel->width(), 22);
}

void TSortOrderTab::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != event->oldSize().width()) LayOut();
}

void TSortOrderTab::FillSortLists() {
    const SortLists lists = SortListsFor(context_.Div().SortRules());
    Fill(*lbAvail, lists.Available);
    Fill(*lbActive, lists.Active);
    DecidedOrder = FullDecidedOrder(context_.Div());
    cbPreset->setCurrentIndex(0);
    lblPresetInfo->clear();
    {
        const QSignalBlocker quiet(cbAwardedH2h);
        cbAwardedH2h->setChecked(context_.Div().States.AwardedInHeadToHead);
    }
    context_.SortRulesEdited = false;
}

void TSortOrderTab::cbPresetChange(int index) {
    if (index < 1 || index > static_cast<int>(SortPresets.size())) return;
    const SortPreset& preset = SortPresets[static_cast<size_t>(index - 1)];
    const SortLists lists = SortListsFor(preset.Rules);
    Fill(*lbAvail, lists.Available);
    Fill(*lbActive, lists.Active);
    lblPresetInfo->setText(QString::fromStdString(SortPresetInfo(preset)));
    context_.SortRulesEdited = true;
}

void TSortOrderTab::btnDecidedClick() {
    const std::optional<std::vector<std::uint8_t>> order =
        AskDecidedOrder(&context_.Window(), context_.Div(), DecidedOrder);
    if (!order || *order == DecidedOrder) return;
    DecidedOrder = *order;
    context_.SortRulesEdited = true;
}

void TSortOrderTab::SortUpdate() {
    if (lbActive->count() == 0) {
        platform::ShowMessage(platform::MsgKind::Error, QString::fromStdString(NoActiveRuleText()));
        return;
    }
    context_.SortRulesEdited = false;
    const std::vector<std::string> names = Names(*lbActive);
    context_.ChangeDivision({TDivisionChange::SortRulesChanged}, [&](Division& div) {
        bool changed = StoreSortRules(div, names) == SortUpdateResult::Changed;
        // The order shown is the division's unless the user changed it.
        if (DecidedOrder != FullDecidedOrder(div))
            changed = ChangeDecidedOrder(div, DecidedOrder).ok() || changed;
        return changed;
    });
}

int TSortOrderTab::SelectedRow(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.row(item) : -1;
}

void TSortOrderTab::MoveToEnd(QListWidget& from, int row, QListWidget& to) {
    const QString text = from.item(row)->text();
    to.addItem(text);
    delete from.takeItem(row);
}

void TSortOrderTab::btnUpClick() {
    const int row = SelectedRow(*lbActive);
    if (row <= 0) {
        platform::Beep();
        return;
    }
    lbActive->insertItem(row - 1, lbActive->takeItem(row));
    lbActive->setCurrentRow(row - 1);
    context_.SortRulesEdited = true;
}

void TSortOrderTab::btnDownClick() {
    const int row = SelectedRow(*lbActive);
    if (row < 0 || row >= lbActive->count() - 1) {
        platform::Beep();
        return;
    }
    lbActive->insertItem(row + 1, lbActive->takeItem(row));
    lbActive->setCurrentRow(row + 1);
    context_.SortRulesEdited = true;
}

void TSortOrderTab::btnRightClick() {
    const int row = SelectedRow(*lbAvail);
    if (row < 0) {
        platform::Beep();
        return;
    }
    MoveToEnd(*lbAvail, row, *lbActive);
    context_.SortRulesEdited = true;
}

void TSortOrderTab::btnLeftClick() {
    const int row = SelectedRow(*lbActive);
    if (row < 0) {
        platform::Beep();
        return;
    }
    MoveToEnd(*lbActive, row, *lbAvail);
    context_.SortRulesEdited = true;
}

void TSortOrderTab::btnRestoreClick() {
    FillSortLists();
}

void TSortOrderTab::SortListMouseDown(TSortList& list, QPoint pos) {
    const QModelIndex index = list.indexAt(pos);
    DragIndex = index.isValid() ? index.row() : -1;
}

bool TSortOrderTab::SortListDragOver(const QObject* source) const {
    return source == lbAvail || source == lbActive;
}

// The drop comes before the end of the drag: the item is appended to the target first and
// deleted from the source afterwards, so a drag within one list moves the item to its end.
void TSortOrderTab::SortListDragDrop(TSortList& target, TSortList& source) {
    if (DragIndex < 0 || DragIndex >= source.count()) return;
    target.addItem(source.item(DragIndex)->text());
    context_.SortRulesEdited = true;
}

void TSortOrderTab::SortListEndDrag(TSortList& source, bool accepted) {
    if (accepted && DragIndex >= 0 && DragIndex < source.count()) delete source.takeItem(DragIndex);
}

TSortList* TSortOrderTab::ListAt(QPoint globalPos) const {
    for (TSortList* list : {lbAvail, lbActive}) {
        if (list->isVisible() && list->rect().contains(list->mapFromGlobal(globalPos))) return list;
    }
    return nullptr;
}
