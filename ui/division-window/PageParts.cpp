#include "ui/division-window/PageParts.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <algorithm>

#include "core/division/division.h"
#include "core/division/text.h"
#include "platform/platform.h"

namespace pageparts {

namespace {

QString WithoutMnemonic(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width a group box needs for its title and for what its layout holds (a radio group's
// buttons) in full.
int GroupRoom(const QGroupBox& box) {
    const int title = box.fontMetrics().horizontalAdvance(WithoutMnemonic(box.title())) + 16;
    const QLayout* layout = box.layout();
    return std::max(title, layout ? layout->totalMinimumSize().width() : 0);
}

}  // namespace

platform::FontSpec SmallFont() {
    return platform::FontSpec{QStringLiteral("MS Sans Serif"), 0, 11, Qt::black, false, 0};
}

QFont SmallQFont() {
    return platform::UiFont(QStringLiteral("MS Sans Serif"), 11);
}

void SetUpRowList(QTableWidget* list, const QStringList& titles, const std::vector<int>& widths) {
    list->setColumnCount(static_cast<int>(titles.size()));
    list->setHorizontalHeaderLabels(titles);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(16);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setHighlightSections(false);
    for (size_t c = 0; c < widths.size(); ++c) list->setColumnWidth(static_cast<int>(c), widths[c]);
    list->horizontalHeader()->setStretchLastSection(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    // After the columns, as ever: the header then draws its titles in bold.
    list->setFont(SmallQFont());
}

QGroupBox* MakeGroupBox(QWidget* parent, const QString& caption, int x, int y, int w, int h) {
    auto* box = new QGroupBox(caption, parent);
    box->setFont(platform::UiFont(QStringLiteral("MS Serif"), 13));
    box->setGeometry(x, y, w, h);
    return box;
}

QFrame* MakeButtonPanel(QWidget* page) {
    auto* panel = new QFrame(page);
    auto* line = new QFrame(panel);
    line->setFrameStyle(QFrame::VLine | QFrame::Raised);
    line->setLineWidth(1);
    line->setGeometry(0, 0, 2, 2000);
    PlaceButtonPanel(panel, QSize(624, 494));
    return panel;
}

void PlaceButtonPanel(QFrame* panel, QSize client) {
    const int width = std::max(PanelWidth, panel->minimumWidth());
    panel->setGeometry(client.width() - width, 0, width, client.height() - TabSetHeight);
}

int CaptionRoom(const QPushButton& button) {
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    return button.fontMetrics().horizontalAdvance(WithoutMnemonic(button.text())) + icon +
           2 * button.style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button);
}

int FitPanel(QFrame* panel) {
    const QList<QPushButton*> buttons =
        panel->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
    const QList<QGroupBox*> boxes =
        panel->findChildren<QGroupBox*>(QString(), Qt::FindDirectChildrenOnly);
    int grow = 0;
    for (const QPushButton* button : buttons)
        grow = std::max(grow, CaptionRoom(*button) - button->width());
    for (const QGroupBox* box : boxes) grow = std::max(grow, GroupRoom(*box) - box->width());
    if (grow == 0) return 0;
    for (QPushButton* button : buttons) button->resize(button->width() + grow, button->height());
    for (QGroupBox* box : boxes) box->resize(box->width() + grow, box->height());
    panel->setMinimumWidth(PanelWidth + grow);
    return grow;
}

QLabel* MakeTextPanel(QWidget* page, const QRect& at) {
    auto* panel = new QLabel(page);
    panel->setGeometry(at);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    panel->setAlignment(Qt::AlignCenter);
    panel->setTextFormat(Qt::PlainText);
    QPalette pal = panel->palette();
    pal.setColor(QPalette::WindowText, Qt::blue);
    panel->setPalette(pal);
    return panel;
}

QPushButton* MakeButton(const QString& caption, QWidget* parent, const QRect& geometry,
                        const QString& hint) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setAutoDefault(false);
    if (!hint.isEmpty()) button->setToolTip(hint);
    return button;
}

QPushButton* MakePanelButton(QFrame* panel, const QString& caption, int top) {
    return MakeButton(caption, panel, QRect(ButtonLeft, top, ButtonWidth, ButtonHeight));
}

void DrawItemFocus(QPainter* painter, const QStyleOptionViewItem& option, const QWidget* view) {
    if (!view || !(option.state & QStyle::State_HasFocus)) return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.backgroundColor = option.palette.color(QPalette::Base);
    view->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, view);
}

QString TeamsText(const Division& div, int home, int away) {
    return QCoreApplication::translate("pageparts", "%1 v %2")
        .arg(QString::fromStdString(div.TeamNameUtf8(home)),
             QString::fromStdString(div.TeamNameUtf8(away)));
}

QLabel* MakeLabel(const QString& text, QWidget* parent, QPoint at, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    if (buddy) label->setBuddy(buddy);
    return label;
}

}  // namespace pageparts
