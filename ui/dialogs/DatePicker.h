// The date picker.
#pragma once

#include <QDate>
#include <QDialog>
#include <QPoint>

class QAbstractItemView;
class QCalendarWidget;
class QLabel;
class QLineEdit;
class QToolButton;

// The date handed to and from the picker: 0 = nothing chosen.
extern double PickedDate;

// A month calendar in a plain pop-up. Opens on PickedDate; a click on a day (or Enter) stores
// that day in PickedDate and closes, Escape or a click outside closes with PickedDate = 0.
// PageUp and PageDown step a month, with Ctrl or Shift a year, Home and End go to the month's
// first and last day, the arrows move across the ends of the month; a date typed in the
// field below the calendar (the short date pattern, or YYYY-MM-DD) and Enter pick that date.
class TfrmCal : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmCal(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // the month and year shown
    QToolButton* btnDnMonth = nullptr;
    QToolButton* btnUpMonth = nullptr;
    QCalendarWidget* Calendar1 = nullptr;  // the month's days
    QLabel* lblTyped = nullptr;            // "&Date:"
    QLineEdit* edTyped = nullptr;          // a date typed
    QLabel* lblNote = nullptr;             // why a typed date was refused

    void FormShow();
    void btnDnMonthClick();
    void btnUpMonthClick();
    // Before the calendar's own key handling; true when the key is used up here.
    bool Calendar1KeyDown(int key, Qt::KeyboardModifiers modifiers = {},
                          const QString& text = QString());
    void Calendar1Click();
    void Calendar1Change();
    // Each edit of edTyped: a date typed so far is shown in the calendar.
    void edTypedChange();
    // Enter in edTyped: the date typed is picked, or refused with the beep and a note.
    void edTypedReturn();

    // Leaving without a pick (Escape, or any other way of closing) leaves PickedDate 0.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Puts the calendar on a date, clamped to the dates it may offer, and confines the
    // selectable days to that date's month.
    void ShowDate(QDate date);
    void StepMonth(int delta);
    // A key of the calendar that moves the highlighted day: the day it moves to, or an
    // invalid date for any other key.
    QDate KeyMove(int key, Qt::KeyboardModifiers modifiers) const;
    // The date typed in edTyped, when it is one the picker offers.
    QDate TypedDate() const;
    void RefreshCaption();
    // The calendar in the program's language, its week from Sunday.
    void FollowLanguage();
    // The dates the picker offers: all of years 1 to 9999, or the two-digit year window when
    // the short date pattern writes the year in two digits (so that every pick reads back).
    QDate FirstAllowed() const;
    QDate LastAllowed() const;
    void CalendarSelectionChanged();

    // The next date change of the calendar is a pick.
    bool AcceptChange = false;
    // A key other than Enter and Escape was pressed since the calendar last reported a click.
    bool KeyPending = false;
    // A key press is being handled: a date change now comes from the keyboard, not the mouse.
    bool keyMoving_ = false;
    bool shownBefore_ = false;
    QAbstractItemView* calendarView_ = nullptr;
};

// Opens the picker (App().frmCal) on `initial` with its top-left corner at screenPos; the
// picked day number, or 0 when the user left with Escape.
double PickDate(double initial, QPoint screenPos);
