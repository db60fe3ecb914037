// Parts shared by the division window's pages: the group boxes, the right-hand button panel
// and the small font of labels, grids and lists.
#pragma once

#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/canvas.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QStyleOptionViewItem;
class QTableWidget;
class QWidget;
struct Division;

namespace pageparts {

// The buttons of the right-hand panels.
inline constexpr int ButtonLeft = 26;
inline constexpr int ButtonWidth = 100;
inline constexpr int ButtonHeight = 30;

// The width of the grids' lines.
inline constexpr int GridLineWidth = 1;

// The height of the division window's tab set along the bottom, and the width of a page's
// right-hand panel.
inline constexpr int TabSetHeight = 18;
inline constexpr int PanelWidth = 152;
// The division window's client size as designed.
inline constexpr QSize DesignClient{624, 494};

// 11-pixel "MS Sans Serif" in black.
platform::FontSpec SmallFont();
QFont SmallQFont();

// A group box with its caption in 13-pixel "MS Serif".
QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, int x, int y, int w, int h);
// The right-hand panel with its raised line along the left side, placed for the window's
// designed size.
QFrame* MakeButtonPanel(QWidget* page);
// Places a page's right-hand panel along the right edge of a window of that client size, as
// wide as PanelWidth or its minimum width when FitPanel widened it.
void PlaceButtonPanel(QFrame* panel, QSize client);
// The room a push button's caption and icon take.
int CaptionRoom(const QPushButton& button);
// Widens the buttons and group boxes of a right-hand panel to what their captions need, all by
// the same amount so that they stay in line, and the panel with them; the amount (0 when they
// fit as designed). The page asks for as much more room in the window.
int FitPanel(QFrame* panel);
// A lowered panel at `at` showing a line of blue text, centred: the table name above the league
// table, the count above the predictions, the outcome under a result entered.
QLabel* MakeTextPanel(QWidget* page, const QRect& at);
// A list of rows in a grid: the column titles, rows 16 high, the first columns as wide as
// widths and the last taking the rest, whole rows chosen one at a time, nothing editable, the
// small font; Tab leaves it.
void SetUpRowList(QTableWidget* list, const QStringList& titles, const std::vector<int>& widths);

// A button at geometry that is never the default button, with hint as its tooltip.
QPushButton* MakeButton(const QString& caption, QWidget* parent, const QRect& geometry,
                        const QString& hint = QString());
// A panel button at (ButtonLeft, top) that is never the default button.
QPushButton* MakePanelButton(QFrame* panel, const QString& caption, int top);

// A label sized to its text at `at`, naming `buddy` (whose mnemonic it carries) when given.
QLabel* MakeLabel(const QString& text, QWidget* parent, QPoint at, QWidget* buddy = nullptr);

// "Home v Away" with the division's names of the two teams.
QString TeamsText(const Division& div, int home, int away);

// The style's focus frame around a program-drawn item when it has the keyboard focus.
void DrawItemFocus(QPainter* painter, const QStyleOptionViewItem& option, const QWidget* view);

}  // namespace pageparts
