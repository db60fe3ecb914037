// Controls of the Table Maintenance tabs made as large as their translated texts need, the
// designed geometry the least, so that English keeps its design.
#pragma once

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <initializer_list>

namespace fittotext {

// Buttons of a row, each at least as wide as designed and as its caption needs, each left where
// it was designed or, when a wider one before it needs the room, `gap` right of it.
inline void FitButtonRow(std::initializer_list<QPushButton*> row, int gap) {
    int right = 0;
    for (QPushButton* button : row) {
        button->setGeometry(std::max(button->x(), right + gap), button->y(),
                            std::max(button->width(), button->sizeHint().width()),
                            button->height());
        right = button->geometry().right() + 1;
    }
}

// Buttons one above the other, all as wide as the widest caption needs, the design's the least.
inline void FitButtonColumn(std::initializer_list<QPushButton*> column) {
    int width = 0;
    for (QPushButton* button : column)
        width = std::max({width, button->width(), button->sizeHint().width()});
    for (QPushButton* button : column) button->resize(width, button->height());
}

// The columns but the last (which takes the rest) at least as wide as their titles need.
inline void FitColumnTitles(QTableWidget& list) {
    QHeaderView& header = *list.horizontalHeader();
    for (int c = 0; c + 1 < list.columnCount(); ++c)
        list.setColumnWidth(c, std::max(list.columnWidth(c), header.sectionSizeHint(c)));
}

}  // namespace fittotext
