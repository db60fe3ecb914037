// The Sort Order tab of the Table Maintenance page: the available and the active sort rules,
// moved with the glyph buttons or by dragging or taken from a competition's preset, and the
// decided order; stored into the division when the tab is left.
#pragma once

#include <QWidget>
#include <cstdint>
#include <vector>

#include "ui/division-window/SortList.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class TDivisionContext;

class TSortOrderTab final : public QWidget {
    Q_OBJECT
  public:
    TSortOrderTab(TDivisionContext& context, QWidget* parent = nullptr);

    QFrame* Panel = nullptr;
    QGroupBox* GroupBoxAvail = nullptr;
    QGroupBox* GroupBoxActive = nullptr;
    TSortList* lbAvail = nullptr;
    TSortList* lbActive = nullptr;
    QPushButton* btnRight = nullptr;
    QPushButton* btnLeft = nullptr;
    QPushButton* btnRestore = nullptr;
    QPushButton* btnUp = nullptr;
    QPushButton* btnDown = nullptr;
    QFrame* PanelInfo = nullptr;
    QLabel* lblInfo1 = nullptr;  // what the active rules decide
    QLabel* lblInfo2 = nullptr;  // the order they apply in
    QLabel* lblInfo3 = nullptr;  // at least one active rule
    QFrame* PanelPreset = nullptr;
    QLabel* lblPreset = nullptr;        // "&Preset:"
    QComboBox* cbPreset = nullptr;      // the competitions' rule lists, after "(none)"
    QLabel* lblPresetInfo = nullptr;    // the chosen preset's seasons and what decides last
    QPushButton* btnDecided = nullptr;  // "&Decided Order...": the decided order's dialog
    QCheckBox* cbAwardedH2h = nullptr;  // whether awarded matches count in head-to-head

    // The decided order as the tab holds it: every team, the first ranking highest.
    std::vector<std::uint8_t> DecidedOrder;

    // The index of the item being dragged, -1 when the mouse was pressed on no item.
    int DragIndex = -1;

    // Both lists and the decided order from the division; clears SortRulesEdited.
    void FillSortLists();
    // The active list and the decided order into the division; refused (SortRulesEdited stays
    // set) when the list is empty.
    void SortUpdate();
    // Shows the rules of preset `index` of the combo box (1 on) in the lists.
    void cbPresetChange(int index);
    void btnDecidedClick();

    void btnUpClick();
    void btnDownClick();
    void btnRightClick();
    void btnLeftClick();
    void btnRestoreClick();

    // The four drag handlers that both lists share.
    void SortListMouseDown(TSortList& list, QPoint pos);
    bool SortListDragOver(const QObject* source) const;
    void SortListDragDrop(TSortList& target, TSortList& source);
    void SortListEndDrag(TSortList& source, bool accepted);
    // The list of this tab under a point of the screen, or nullptr.
    TSortList* ListAt(QPoint globalPos) const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void LayOut();
    // Moves the item at `from` of one list to the end of another (or the same) list.
    static void MoveToEnd(QListWidget& from, int row, QListWidget& to);
    static int SelectedRow(const QListWidget& list);

    TDivisionContext& context_;
};
