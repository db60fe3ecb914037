#include "ui/dialogs/DatePicker.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QTableView>
#include <QTextCharFormat>
#include <QToolButton>
#include <algorithm>

#include "core/division/dates.h"
#include "platform/platform.h"
#include "ui/common/DesktopFontScaling.h"
#include "ui/common/Forms.h"
#include "ui/common/Translations.h"
#include "ui/dialogs/MonthCalendar.h"

double PickedDate = 0;

namespace {

constexpr int ClientWidth = 232;
constexpr int CalendarTop = 25;
constexpr int CalendarHeight = 93;
// Below the calendar: the field for a typed date, and the line of its note.
constexpr int TypedTop = CalendarTop + CalendarHeight + 3;
constexpr int TypedHeight = 22;
constexpr int NoteTop = TypedTop + TypedHeight + 1;
constexpr int NoteHeight = 28;
constexpr int ClientHeight = NoteTop + NoteHeight;
constexpr int Border = 1;

constexpr const char* TypedCaption = QT_TRANSLATE_NOOP("TfrmCal", "&Date:");
// %1: the short date pattern.
constexpr const char* NotADateNote =
    QT_TRANSLATE_NOOP("TfrmCal", "Not a date: type %1 or YYYY-MM-DD");

QDate ToQDate(double dayNumber) {
    const YearMonthDay ymd = DecodeDay(dayNumber);
    if (ymd.Year == 0) return QDate();
    return QDate(ymd.Year, ymd.Month, ymd.Day);
}

// True when the short date pattern writes the year in two digits.
bool TwoDigitYears() {
    const std::string& pattern = CurrentDateFormat().Pattern;
    const auto isY = [](char c) { return c == 'y' || c == 'Y'; };
    const auto first = std::find_if(pattern.begin(), pattern.end(), isY);
    if (first == pattern.end()) return false;
    const auto end = std::find_if_not(first, pattern.end(), isY);
    return end - first <= 2;
}

}  // namespace

TfrmCal::TfrmCal(QWidget* parent) : QDialog(parent) {
    // A pop-up: a click outside it closes it, as Escape does.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(ClientWidth + 2 * Border, ClientHeight + 2 * Border);

    Label1 = new QLabel(this);
    Label1->setGeometry(Border + 24, Border + 4, ClientWidth - 48, 16);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(platform::UiFont(QStringLiteral("MS Sans Serif"), 13));

    Calendar1 = new TMonthCalendar(this);
    Calendar1->setGeometry(Border, Border + CalendarTop, ClientWidth, CalendarHeight);
    // The heading row shows the short day names of the program's language, as the caption its
    // month names; the week starts on Sunday whatever the language.
    FollowLanguage();
    Calendar1->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    Calendar1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    Calendar1->setNavigationBarVisible(false);
    Calendar1->setDateEditEnabled(false);
    Calendar1->setGridVisible(true);
    QTextCharFormat plain;
    plain.setForeground(palette().color(QPalette::Text));
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        Calendar1->setWeekdayTextFormat(static_cast<Qt::DayOfWeek>(day), plain);
    QTextCharFormat heading = plain;
    heading.setBackground(palette().color(QPalette::Button));
    Calendar1->setHeaderTextFormat(heading);

    auto* view = Calendar1->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    // The seven rows share the calendar's height whatever the font would ask for.
    view->verticalHeader()->setMinimumSectionSize(1);
    view->horizontalHeader()->setMinimumSectionSize(1);
    calendarView_ = view;
    calendarView_->installEventFilter(this);
    calendarView_->viewport()->installEventFilter(this);
    setFocusProxy(Calendar1);

    edTyped = new QLineEdit(this);
    lblTyped = new QLabel(tr(TypedCaption), this);
    lblTyped->setBuddy(edTyped);
    lblTyped->setGeometry(Border + 4, Border + TypedTop, 40, TypedHeight);
    edTyped->setGeometry(Border + 44, Border + TypedTop, ClientWidth - 48, TypedHeight);
    edTyped->setMaxLength(20);
    lblNote = new QLabel(this);
    lblNote->setGeometry(Border + 4, Border + NoteTop, ClientWidth - 8, NoteHeight);
    lblNote->setWordWrap(true);
    lblNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblNote->setTextFormat(Qt::PlainText);

    // Made after the calendar and the field, the month buttons follow them in the tab order.
    btnDnMonth = new QToolButton(this);
    btnDnMonth->setGeometry(Border, Border, 24, 24);
    btnDnMonth->setArrowType(Qt::LeftArrow);
    btnDnMonth->setToolTip(tr("Previous month (PageUp)"));
    btnUpMonth = new QToolButton(this);
    btnUpMonth->setGeometry(Border + ClientWidth - 24, Border, 24, 24);
    btnUpMonth->setArrowType(Qt::RightArrow);
    btnUpMonth->setToolTip(tr("Next month (PageDown)"));
    // Reached by Tab; a click leaves the focus on the calendar, where the keys go on working.
    for (QToolButton* button : {btnDnMonth, btnUpMonth}) button->setFocusPolicy(Qt::TabFocus);

    ScaleWithDesktopFont(*this);
    connect(btnDnMonth, &QToolButton::clicked, this, &TfrmCal::btnDnMonthClick);
    connect(btnUpMonth, &QToolButton::clicked, this, &TfrmCal::btnUpMonthClick);
    connect(Calendar1, &QCalendarWidget::clicked, this, &TfrmCal::Calendar1Click);
    connect(Calendar1, &QCalendarWidget::selectionChanged, this,
            &TfrmCal::CalendarSelectionChanged);
    connect(edTyped, &QLineEdit::returnPressed, this, &TfrmCal::edTypedReturn);
    connect(edTyped, &QLineEdit::textEdited, this, &TfrmCal::edTypedChange);

    ShowDate(ToQDate(Today()).isValid() ? ToQDate(Today()) : QDate::currentDate());
}

QDate TfrmCal::FirstAllowed() const {
    if (TwoDigitYears()) return QDate(TwoDigitYearWindowStart(), 1, 1);
    return QDate(1, 1, 1);
}

QDate TfrmCal::LastAllowed() const {
    if (TwoDigitYears()) return QDate(TwoDigitYearWindowStart() + 99, 12, 31);
    return QDate(9999, 12, 31);
}

void TfrmCal::ShowDate(QDate date) {
    date = std::clamp(date, FirstAllowed(), LastAllowed());
    const QDate monthStart(date.year(), date.month(), 1);
    const QDate monthEnd(date.year(), date.month(), date.daysInMonth());
    keyMoving_ = false;
    // The date range keeps the mouse and the keys inside the month shown.
    Calendar1->setDateRange(std::max(monthStart, FirstAllowed()),
                            std::min(monthEnd, LastAllowed()));
    Calendar1->setSelectedDate(date);
    Calendar1->setCurrentPage(date.year(), date.month());
    RefreshCaption();
}

void TfrmCal::RefreshCaption() {
    const QDate date = Calendar1->selectedDate();
    Label1->setText(LanguageLocale().standaloneMonthName(date.month(), QLocale::LongFormat) +
                    QLatin1Char(' ') + QString::number(date.year()));
}

void TfrmCal::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmCal::FollowLanguage() {
    if (Calendar1->locale() == LanguageLocale() && Calendar1->firstDayOfWeek() == Qt::Sunday)
        return;
    // A change of locale sets the calendar's first day of the week to the locale's.
    Calendar1->setLocale(LanguageLocale());
    Calendar1->setFirstDayOfWeek(Qt::Sunday);
}

void TfrmCal::FormShow() {
    FollowLanguage();
    const QDate picked = ToQDate(PickedDate);
    if (picked.isValid())
        ShowDate(picked);
    else if (!shownBefore_)
        ShowDate(ToQDate(Today()).isValid() ? ToQDate(Today()) : QDate::currentDate());
    else
        ShowDate(Calendar1->selectedDate());  // the range may differ if the pattern changed
    shownBefore_ = true;
    AcceptChange = false;
    KeyPending = false;
    edTyped->clear();
    edTyped->setPlaceholderText(QString::fromStdString(CurrentDateFormat().Pattern));
    lblNote->clear();
    Calendar1->setFocus();
}

void TfrmCal::StepMonth(int delta) {
    const QDate current = Calendar1->selectedDate();
    const QDate first = QDate(current.year(), current.month(), 1).addMonths(delta);
    if (!first.isValid()) return;
    const QDate last(first.year(), first.month(), first.daysInMonth());
    if (last < FirstAllowed() || first > LastAllowed()) return;
    ShowDate(QDate(first.year(), first.month(), std::min(current.day(), first.daysInMonth())));
}

void TfrmCal::btnDnMonthClick() {
    StepMonth(-1);
}

void TfrmCal::btnUpMonthClick() {
    StepMonth(1);
}

QDate TfrmCal::KeyMove(int key, Qt::KeyboardModifiers modifiers) const {
    const QDate day = Calendar1->selectedDate();
    const bool year = modifiers & (Qt::ControlModifier | Qt::ShiftModifier);
    const auto month = [&](int months) {
        const QDate first = QDate(day.year(), day.month(), 1).addMonths(months);
        return first.isValid()
                   ? QDate(first.year(), first.month(), std::min(day.day(), first.daysInMonth()))
                   : QDate();
    };
    switch (key) {
        case Qt::Key_Left:
            return day.addDays(-1);
        case Qt::Key_Right:
            return day.addDays(1);
        case Qt::Key_Up:
            return day.addDays(-7);
        case Qt::Key_Down:
            return day.addDays(7);
        case Qt::Key_Home:
            return QDate(day.year(), day.month(), 1);
        case Qt::Key_End:
            return QDate(day.year(), day.month(), day.daysInMonth());
        case Qt::Key_PageUp:
            return month(year ? -12 : -1);
        case Qt::Key_PageDown:
            return month(year ? 12 : 1);
        default:
            return QDate();
    }
}

bool TfrmCal::Calendar1KeyDown(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    switch (key) {
        case Qt::Key_Escape:
            reject();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Calendar1Click();
            return true;
        default:
            break;
    }
    KeyPending = true;
    // A digit starts a typed date.
    if (text.size() == 1 && text.front().isDigit()) {
        edTyped->setFocus();
        edTyped->setText(text);
        edTypedChange();
        return true;
    }
    const QDate moved = KeyMove(key, modifiers);
    if (!moved.isValid()) {
        keyMoving_ = true;
        return false;
    }
    // A move through the keyboard counts as a click, which picks nothing after a key.
    if (moved >= FirstAllowed() && moved <= LastAllowed()) ShowDate(moved);
    Calendar1Click();
    return true;
}

QDate TfrmCal::TypedDate() const {
    const std::string text = edTyped->text().trimmed().toStdString();
    double day = 0;
    if (const std::optional<double> iso = ReadIsoDate(text))
        day = *iso;
    else if (!TextToDay(text, day))
        return QDate();
    const QDate date = ToQDate(day);
    return date.isValid() && date >= FirstAllowed() && date <= LastAllowed() ? date : QDate();
}

void TfrmCal::edTypedChange() {
    lblNote->clear();
    if (const QDate typed = TypedDate(); typed.isValid()) ShowDate(typed);
}

void TfrmCal::edTypedReturn() {
    const QDate date = TypedDate();
    if (!date.isValid()) {
        platform::Beep();
        lblNote->setText(tr(NotADateNote).arg(QString::fromStdString(CurrentDateFormat().Pattern)));
        edTyped->selectAll();
        return;
    }
    PickedDate = TryEncodeDay(date.year(), date.month(), date.day()).value_or(0);
    accept();
}

void TfrmCal::CalendarSelectionChanged() {
    // A move of the highlighted day through the keyboard counts as a click; one through the
    // mouse is followed by the calendar's own click.
    if (keyMoving_) Calendar1Click();
}

void TfrmCal::Calendar1Click() {
    AcceptChange = !KeyPending;
    KeyPending = false;
    Calendar1Change();
}

void TfrmCal::Calendar1Change() {
    if (!AcceptChange) return;
    const QDate date = Calendar1->selectedDate();
    PickedDate = TryEncodeDay(date.year(), date.month(), date.day()).value_or(0);
    accept();
}

void TfrmCal::reject() {
    PickedDate = 0;
    QDialog::reject();
}

bool TfrmCal::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarView_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        return Calendar1KeyDown(key->key(), key->modifiers(), key->text());
    }
    if (watched == calendarView_->viewport()) {
        switch (event->type()) {
            case QEvent::MouseButtonPress:
                keyMoving_ = false;
                break;
            case QEvent::MouseButtonDblClick: {
                keyMoving_ = false;
                // The calendar reports no click for the second press of a double click; its
                // first click has just highlighted the day under the pointer, so this one
                // counts as a click on that day.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() == Qt::LeftButton && isVisible() &&
                    calendarView_->indexAt(mouse->position().toPoint()) ==
                        calendarView_->currentIndex()) {
                    Calendar1Click();
                    return true;
                }
                break;
            }
            case QEvent::Wheel:
                return true;  // the month changes by the buttons only
            default:
                break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCal::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

double PickDate(double initial, QPoint screenPos) {
    PickedDate = initial;
    TfrmCal& cal = App().Cal();
    platform::PlaceAt(cal, screenPos);
    platform::RunModal(cal);
    return PickedDate;
}
