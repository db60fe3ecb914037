// The date picker, driven through its calendar with real clicks and keys.
#include "ui/dialogs/DatePicker.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <cstdlib>
#include <functional>
#include <vector>

#include "core/division/dates.h"
#include "platform/testing/doubles.h"
#include "tests/support/builders.h"
#include "ui/common/Forms.h"
#include "ui/common/Translations.h"

using platform::testing::FixedDateFormat;
using platform::testing::FixedToday;
using platform::testing::ScriptedMessages;
using platform::testing::ScriptedModals;

namespace {

using testutil::Day;

// The table is an inner child of QCalendarWidget, found by Qt's own object name for it. The
// helpers below use the result unchecked, so a changed name would break them all at once.
QTableView* View(TfrmCal& cal) {
    return cal.Calendar1->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// The cell of a day of the month shown: row 0 holds the day names, and a month that starts on
// a Sunday begins in the second week row.
QModelIndex CellOf(TfrmCal& cal, int day) {
    // Works from the month on display, not the selected date. February 1997 starts on a Saturday,
    // so firstColumn is 6; day 10 gives cell 15, which is row 3, column 1, a Monday.
    const QDate first(cal.Calendar1->yearShown(), cal.Calendar1->monthShown(), 1);
    int firstColumn = first.dayOfWeek() % 7;
    if (firstColumn == 0) firstColumn = 7;
    const int cell = firstColumn + day - 1;
    const QModelIndex index = View(cal)->model()->index(1 + cell / 7, cell % 7);
    // Checks the arithmetic against the number the model really holds, so a changed layout shows
    // up here and not as a puzzling wrong pick later.
    EXPECT_EQ(index.data().toInt(), day) << "no cell for day " << day;
    return index;
}

// An item view takes its mouse events on the viewport, and visualRect is in viewport coordinates,
// so the two belong together.
void ClickCell(TfrmCal& cal, const QModelIndex& index) {
    QTableView* view = View(cal);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void ClickDay(TfrmCal& cal, int day) {
    ClickCell(cal, CellOf(cal, day));
}

// Press, release, double click, release: the events of a real double click.
void DoubleClickDay(TfrmCal& cal, int day) {
    QTableView* view = View(cal);
    // The point is worked out once, before the first click, so both clicks land on the same spot
    // even if the first one changes what is shown.
    const QPoint at = view->visualRect(CellOf(cal, day)).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

// Sends the key straight to the day table, whichever widget has the focus at that moment.
void Key(TfrmCal& cal, Qt::Key key) {
    QTest::keyClick(View(cal), key);
}

// The highlighted date, which the tests hold apart from PickedDate: moving the highlight must
// leave PickedDate alone until a pick.
QDate Shown(TfrmCal& cal) {
    return cal.Calendar1->selectedDate();
}

// Gives each test a fresh picker, a fixed today, a fixed short date pattern and recorded messages.
// The picker is registered in App() for PickDate to find, and the constructor sets a US English
// default locale so that captions such as "February 1997" can be compared as plain text.
class DatePickerTest : public ::testing::Test {
  protected:
    DatePickerTest() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        App().frmCal = &cal;
    }
    ~DatePickerTest() override {
        // The picker is a member and is destroyed right after this body, so the global pointer
        // must be cleared first or it would dangle.
        App().frmCal = nullptr;
        QLocale::setDefault(previousLocale);
    }

    // Opens the picker on `initial` and lets `handler` drive it; the picked date.
    double Pick(double initial, std::function<void(TfrmCal&)> handler, QPoint at = QPoint(40, 30)) {
        // PickDate returns when the picker has closed, so the code that drives it has to be handed
        // over beforehand. A handler must therefore end by closing the picker, through a pick,
        // Escape or close(). The result is 0 when no date was picked.
        ScriptedModals modals;
        modals.Expect<TfrmCal>(std::move(handler));
        return PickDate(initial, at);
    }

    // Initialised before the constructor body runs, so it holds the default locale from before the
    // change to US English, ready for the destructor to restore.
    QLocale previousLocale;
    FixedToday today{1997, 2, 10};
    FixedDateFormat format{ShortDateFormat{"m/d/yyyy", '/'}};
    ScriptedMessages messages;
    // Declared last so that the fixed today, the date pattern and the message double are in place
    // before the picker is built and are still there while it is destroyed.
    TfrmCal cal;
};

TEST_F(DatePickerTest, OpensOnPickedDateAsAWholeAndAClickPicksTheDay) {
    struct Case {
        QDate Before, After;
    };
    // Each pair fails if year, month and day are set one at a time. From January 31, changing just
    // the month to February asks for February 31; from February 29, 1996, changing just the year
    // asks for February 29, 1997.
    const Case cases[] = {
        {QDate(1997, 1, 31), QDate(1997, 2, 15)},
        {QDate(1996, 2, 29), QDate(1997, 2, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.After.toString(Qt::ISODate).toStdString());
        // The first opening leaves the shared picker standing on the Before date, the starting
        // point that the second opening must replace in one go.
        EXPECT_EQ(Pick(Day(c.Before.year(), c.Before.month(), c.Before.day()),
                       [&](TfrmCal& shown) {
                           EXPECT_EQ(Shown(shown), c.Before);
                           Key(shown, Qt::Key_Escape);
                       }),
                  0);
        const double picked = Pick(
            Day(c.After.year(), c.After.month(), c.After.day()),
            [&](TfrmCal& shown) {
                EXPECT_EQ(Shown(shown), c.After);
                EXPECT_EQ(shown.Label1->text(), QStringLiteral("February 1997"));
                // The picker opens with its corner exactly at the point given to PickDate, here
                // other than the default of Pick.
                EXPECT_EQ(shown.pos(), QPoint(120, 80));
                EXPECT_EQ(shown.focusWidget(), View(shown));
                // The day clicked is already highlighted, and one click is still enough to pick it
                // and close the picker.
                ClickDay(shown, c.After.day());
                EXPECT_FALSE(shown.isVisible());
            },
            QPoint(120, 80));
        EXPECT_EQ(picked, Day(c.After.year(), c.After.month(), c.After.day()));
    }
}

TEST_F(DatePickerTest, WithoutAPickerSetOneIsBuiltOnFirstUseAndKept) {
    // Takes away the picker the fixture registered, so that PickDate has to supply one. The
    // fixture's cal still exists but must not be used.
    App().frmCal = nullptr;
    std::vector<TfrmCal*> shown;
    for (int day : {3, 4}) {
        const double picked = Pick(Day(1997, 2, 1), [&](TfrmCal& c) {
            // Remembers which object was shown in each round, so the addresses can be compared
            // once both rounds are over.
            shown.push_back(&c);
            EXPECT_NE(&c, &cal);
            EXPECT_EQ(Shown(c), QDate(1997, 2, 1));
            ClickDay(c, day);
        });
        EXPECT_EQ(picked, Day(1997, 2, day));
    }
    ASSERT_EQ(shown.size(), 2u);
    // The second round reuses the picker built in the first, and App() still points to it
    // afterwards.
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(App().frmCal, shown[0]);
}

TEST_F(DatePickerTest, AClickOutsideClosesWithoutADateAsEscapeDoes) {
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [&](TfrmCal& shown) {
                       // The click is sent to the picker itself with a negative x, so it falls 20
                       // pixels to the left of its edge.
                       QTest::mouseClick(&shown, Qt::LeftButton, {}, QPoint(-20, 40));
                       EXPECT_FALSE(shown.isVisible());
                   }),
              0);
    // A click inside, off the days, keeps it open.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [&](TfrmCal& shown) {
                       // The month caption lies inside the picker but is no day, so the click must
                       // neither close nor pick. The day click that follows shows the picker still
                       // works.
                       QTest::mouseClick(&shown, Qt::LeftButton, {},
                                         shown.Label1->geometry().center());
                       EXPECT_TRUE(shown.isVisible());
                       ClickDay(shown, 12);
                   }),
              Day(1997, 2, 12));
}

// The day and month names are those of the language the program speaks, whatever the desktop's
// locale, and the week starts on Sunday; a date is still typed in the short date pattern.
TEST_F(DatePickerTest, TheNamesAreTheLanguagesFromSundayAndTypedDatesTheDesktops) {
    // The default locale stands for the desktop's. Dutch is none of the languages tried below, so
    // names taken from it by mistake would not match.
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    for (const char* code : {"en", "de", "fr"}) {
        SCOPED_TRACE(code);
        ASSERT_TRUE(InstallTranslations(code));
        const QLocale language{QString::fromLatin1(code)};
        EXPECT_EQ(Pick(Day(1997, 2, 10),
                       [&](TfrmCal& shown) {
                           QStringList heading, expected;
                           for (int c = 0; c < 7; ++c) {
                               heading << View(shown)->model()->index(0, c).data().toString();
                               // QLocale numbers the days from Monday as 1 to Sunday as 7, while
                               // the columns start at Sunday as 0. Column 0 therefore asks for day
                               // 7, and column 3 for day 3, Wednesday.
                               expected << language.dayName(c == 0 ? 7 : c, QLocale::ShortFormat);
                           }
                           EXPECT_EQ(heading, expected);
                           EXPECT_EQ(shown.Label1->text(),
                                     language.standaloneMonthName(2) + QStringLiteral(" 1997"));
                           // The text reads as March 4 under the fixture's m/d/yyyy and would be
                           // April 3 with the day first, so the result shows that the language has
                           // no say in how typed dates are read.
                           QTest::keyClicks(shown.edTyped, QStringLiteral("3/4/1997"));
                           QTest::keyClick(shown.edTyped, Qt::Key_Return);
                       }),
                  Day(1997, 3, 4));
    }
    // The installed language outlives this test and the fixture does not restore it, so it is put
    // back to English here.
    InstallTranslations("en");
    // The loop compares the picker with QLocale's own names, which would also agree if the locale
    // data fell back to English. These two fixed words prove that real names are being compared.
    EXPECT_EQ(QLocale(QLocale::English, QLocale::UnitedStates).dayName(7, QLocale::ShortFormat),
              "Sun");
    EXPECT_EQ(QLocale(QLocale::German).standaloneMonthName(3), QStringLiteral("M\u00e4rz"));
}

TEST_F(DatePickerTest, NoDateToShowKeepsTheLastDateAndTodayTheFirstTime) {
    // The fixture's picker was built while today was February 10. Expecting March 5 below shows
    // that today is read at the first showing and not at construction.
    FixedToday later(1997, 3, 5);  // today when the picker is first shown
    EXPECT_EQ(Pick(0,
                   [](TfrmCal& shown) {
                       EXPECT_EQ(Shown(shown), QDate(1997, 3, 5));
                       EXPECT_EQ(shown.Label1->text(), QStringLiteral("March 1997"));
                       Key(shown, Qt::Key_Escape);
                   }),
              0);
    // Closing without a pick still leaves April 20 as the date the picker stands on, and the loop
    // below expects it to come back.
    EXPECT_EQ(Pick(Day(1997, 4, 20), [](TfrmCal& shown) { shown.close(); }), 0);
    // Zero, a negative number and one far too large are all taken as no date.
    for (double noDate : {0.0, -3.0, 4e6}) {
        SCOPED_TRACE(noDate);
        EXPECT_EQ(Pick(noDate,
                       [](TfrmCal& shown) {
                           EXPECT_EQ(Shown(shown), QDate(1997, 4, 20));
                           ClickDay(shown, 20);
                       }),
                  Day(1997, 4, 20));
    }
}

TEST_F(DatePickerTest, MonthButtonsKeepTheDayWithinTheMonthAndNeitherCloseNorPick) {
    struct Case {
        QDate Start;
        int Steps;  // forward when positive
        QDate Expected;
        const char* Caption;
    };
    // A day too large for the new month becomes that month's last day, and the shortened day is
    // then kept: January 31 goes to February 28 and on to March 28, not back to the 31st. The last
    // two cases cross the turn of the year in both directions.
    const Case cases[] = {
        {QDate(1997, 1, 31), 1, QDate(1997, 2, 28), "February 1997"},
        {QDate(1996, 1, 31), 1, QDate(1996, 2, 29), "February 1996"},
        {QDate(1996, 3, 31), -1, QDate(1996, 2, 29), "February 1996"},
        {QDate(1997, 1, 31), 2, QDate(1997, 3, 28), "March 1997"},
        {QDate(1996, 12, 15), 1, QDate(1997, 1, 15), "January 1997"},
        {QDate(1997, 1, 15), -1, QDate(1996, 12, 15), "December 1996"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        const double start = Day(c.Start.year(), c.Start.month(), c.Start.day());
        const double picked = Pick(start, [&](TfrmCal& shown) {
            QToolButton* button = c.Steps > 0 ? shown.btnUpMonth : shown.btnDnMonth;
            for (int i = 0; i < std::abs(c.Steps); ++i) {
                QTest::mouseClick(button, Qt::LeftButton);
                EXPECT_TRUE(shown.isVisible());
                // PickedDate holds the opening date while the picker is up, and stepping through
                // months must not touch it.
                EXPECT_EQ(PickedDate, start);
            }
            EXPECT_EQ(Shown(shown), c.Expected);
            EXPECT_EQ(shown.Label1->text(), QString::fromLatin1(c.Caption));
            // Leaving by Escape gives 0 even though the buttons have moved the highlighted date.
            Key(shown, Qt::Key_Escape);
        });
        EXPECT_EQ(picked, 0);
    }
}

TEST_F(DatePickerTest, ArrowKeysMoveTheDayAndEnterPicksIt) {
    struct Case {
        QDate Start;
        Qt::Key Move;
        QDate Expected;
    };
    // Expected is where two presses lead: Right takes the 10th to the 12th, and Down takes the 3rd
    // to the 17th, two weeks on.
    const Case cases[] = {
        {QDate(1997, 2, 10), Qt::Key_Right, QDate(1997, 2, 12)},
        {QDate(1997, 2, 10), Qt::Key_Left, QDate(1997, 2, 8)},
        {QDate(1997, 2, 3), Qt::Key_Down, QDate(1997, 2, 17)},
        {QDate(1997, 2, 20), Qt::Key_Up, QDate(1997, 2, 6)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toString(Qt::ISODate).toStdString());
        const double start = Day(c.Start.year(), c.Start.month(), c.Start.day());
        const double picked = Pick(start, [&](TfrmCal& shown) {
            // Two presses show that the first one neither closes the picker nor keeps the next
            // from working.
            for (int i = 0; i < 2; ++i) {
                Key(shown, c.Move);
                EXPECT_TRUE(shown.isVisible());
                EXPECT_EQ(PickedDate, start);
            }
            EXPECT_EQ(Shown(shown), c.Expected);
            Key(shown, Qt::Key_Return);
            EXPECT_FALSE(shown.isVisible());
        });
        EXPECT_EQ(picked, Day(c.Expected.year(), c.Expected.month(), c.Expected.day()));
    }
}

TEST_F(DatePickerTest, AfterAKeyThatMovesNothingTheFirstClickOnlyHighlights) {
    struct Case {
        Qt::Key KeyFirst;
        int ClicksToPick;
    };
    // A letter or a digit moves nothing; an arrow key moves the day, and the next click picks.
    const Case cases[] = {{Qt::Key_A, 2}, {Qt::Key_5, 2}, {Qt::Key_Right, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ClicksToPick);
        const double picked = Pick(Day(1997, 2, 10), [&](TfrmCal& shown) {
            Key(shown, c.KeyFirst);
            ClickDay(shown, 20);
            // With a count of 2 the first click moves the highlight to the 20th but leaves
            // PickedDate on the 10th and the picker open. The second click then picks.
            if (c.ClicksToPick == 2) {
                EXPECT_TRUE(shown.isVisible());
                EXPECT_EQ(Shown(shown), QDate(1997, 2, 20));
                EXPECT_EQ(PickedDate, Day(1997, 2, 10));
                ClickDay(shown, 20);
            }
            EXPECT_FALSE(shown.isVisible());
        });
        EXPECT_EQ(picked, Day(1997, 2, 20));
    }

    // The second click of a double click is a click too.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [](TfrmCal& shown) {
                       // The letter puts the picker in the state where one click just highlights,
                       // so the double click has to supply both clicks.
                       Key(shown, Qt::Key_A);
                       DoubleClickDay(shown, 20);
                       EXPECT_FALSE(shown.isVisible());
                   }),
              Day(1997, 2, 20));

    // A digit opens no date editor that would take the Escape.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [](TfrmCal& shown) {
                       Key(shown, Qt::Key_1);
                       // The key goes to the day table, not to the field where the digit has moved
                       // the focus, so the Escape must work from there as well.
                       Key(shown, Qt::Key_Escape);
                       EXPECT_FALSE(shown.isVisible());
                   }),
              0);
}

TEST_F(DatePickerTest, DaysOfOtherMonthsAreEmptyAndCannotBePicked) {
    const double picked = Pick(Day(1997, 2, 10), [](TfrmCal& shown) {
        QTableView* view = View(shown);
        QAbstractItemModel* model = view->model();
        // February 1997 runs from a Saturday to a Friday.
        const QModelIndex january26 = model->index(1, 0);
        // Column 0 is Sunday, so the 1st sits in the last column of the first week row. The 28th
        // is in row 5, column 5, which leaves column 6 of that row for March 1.
        const QModelIndex february1 = model->index(1, 6);
        const QModelIndex march1 = model->index(5, 6);
        // Taken before any click, so that the picture shows the days as the picker opened.
        const QImage image = view->viewport()->grab().toImage();
        // True when the inside of the cell has a single colour, meaning that no number is drawn
        // there. Two pixels are cut from every side to keep borders out of the comparison.
        const auto uniform = [&](const QModelIndex& index) {
            const QRect r = view->visualRect(index).adjusted(2, 2, -2, -2);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (image.pixel(x, y) != image.pixel(r.topLeft())) return false;
            return true;
        };
        EXPECT_TRUE(uniform(january26));
        EXPECT_TRUE(uniform(march1));
        // The counter-check: a cell with a number must not count as uniform, or the two checks
        // above would prove nothing.
        EXPECT_FALSE(uniform(february1));

        ClickCell(shown, january26);
        ClickCell(shown, march1);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(Shown(shown), QDate(1997, 2, 10));

        // One click has to be enough here, so the clicks on empty cells must not have left the
        // picker waiting for a second one.
        ClickDay(shown, 2);  // the clicks on empty cells count for nothing
    });
    EXPECT_EQ(picked, Day(1997, 2, 2));
}

void Key(TfrmCal& cal, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(View(cal), key, modifiers);
}

TEST_F(DatePickerTest, KeysReachOtherMonthsAndYearsAndTheEndsOfTheMonth) {
    struct Case {
        QDate Start;
        Qt::Key Move;
        Qt::KeyboardModifiers Modifiers;
        QDate Expected;
        const char* Caption;
    };
    // Page Up and Page Down move by a month, or by a year with Ctrl or Shift, and shorten the day
    // where needed: February 29, 1996 less a year is February 28, 1995. Arrows run on past the
    // month's end, so Down from December 28, 1996 adds seven days and lands on January 4, 1997.
    const Case cases[] = {
        {QDate(1997, 3, 31), Qt::Key_PageUp, {}, QDate(1997, 2, 28), "February 1997"},
        {QDate(1997, 1, 31), Qt::Key_PageDown, {}, QDate(1997, 2, 28), "February 1997"},
        {QDate(1997, 1, 15), Qt::Key_PageUp, {}, QDate(1996, 12, 15), "December 1996"},
        {QDate(1996, 2, 29), Qt::Key_PageUp, Qt::ControlModifier, QDate(1995, 2, 28),
         "February 1995"},
        {QDate(1997, 2, 10), Qt::Key_PageDown, Qt::ControlModifier, QDate(1998, 2, 10),
         "February 1998"},
        {QDate(1997, 2, 10), Qt::Key_PageUp, Qt::ShiftModifier, QDate(1996, 2, 10),
         "February 1996"},
        {QDate(1997, 2, 10), Qt::Key_PageDown, Qt::ShiftModifier, QDate(1998, 2, 10),
         "February 1998"},
        {QDate(1997, 2, 10), Qt::Key_Home, {}, QDate(1997, 2, 1), "February 1997"},
        {QDate(1997, 2, 10), Qt::Key_End, {}, QDate(1997, 2, 28), "February 1997"},
        {QDate(1997, 2, 1), Qt::Key_Left, {}, QDate(1997, 1, 31), "January 1997"},
        {QDate(1997, 2, 28), Qt::Key_Right, {}, QDate(1997, 3, 1), "March 1997"},
        {QDate(1997, 2, 3), Qt::Key_Up, {}, QDate(1997, 1, 27), "January 1997"},
        {QDate(1996, 12, 28), Qt::Key_Down, {}, QDate(1997, 1, 4), "January 1997"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Expected.toString(Qt::ISODate).toStdString());
        const double start = Day(c.Start.year(), c.Start.month(), c.Start.day());
        const double picked = Pick(start, [&](TfrmCal& shown) {
            Key(shown, c.Move, c.Modifiers);
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(PickedDate, start);
            EXPECT_EQ(Shown(shown), c.Expected);
            EXPECT_EQ(shown.Label1->text(), QString::fromLatin1(c.Caption));
            // The page on display must follow the highlighted date. CellOf reads the month shown,
            // so ClickDay would otherwise click in the wrong month.
            EXPECT_EQ(shown.Calendar1->monthShown(), c.Expected.month());
            Key(shown, Qt::Key_Return);
            EXPECT_FALSE(shown.isVisible());
        });
        EXPECT_EQ(picked, Day(c.Expected.year(), c.Expected.month(), c.Expected.day()));
    }

    // A key move counts as a click: the next mouse click picks at once.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [](TfrmCal& shown) {
                       // Page Up goes from February 10 to January 10, so day 3 is then looked up
                       // in January and the pick is January 3.
                       Key(shown, Qt::Key_PageUp);
                       ClickDay(shown, 3);
                       EXPECT_FALSE(shown.isVisible());
                   }),
              Day(1997, 1, 3));
}

TEST_F(DatePickerTest, TheMonthButtonsTakeTheFocusAndTheSpaceBar) {
    const double picked = Pick(Day(1997, 2, 10), [](TfrmCal& shown) {
        EXPECT_EQ(shown.focusWidget(), View(shown));
        QStringList visits;
        for (int i = 0; i < 4; ++i) {
            // Each Tab goes to whichever widget has the focus by then, as a real key press would.
            // Four of them make a full circle that ends on the calendar again.
            QTest::keyClick(shown.focusWidget(), Qt::Key_Tab);
            QWidget* at = shown.focusWidget();
            visits << (at == shown.edTyped      ? "typed"
                       : at == shown.btnDnMonth ? "previous"
                       : at == shown.btnUpMonth ? "next"
                       : at == View(shown)      ? "calendar"
                                                : "?");
        }
        EXPECT_EQ(visits, QStringList({"typed", "previous", "next", "calendar"}));
        shown.btnDnMonth->setFocus();
        // Two presses step back two months, from February 10, 1997 through January to December 10,
        // 1996. The focus must stay on the button for that, and the picker must stay open.
        QTest::keyClick(shown.btnDnMonth, Qt::Key_Space);
        QTest::keyClick(shown.btnDnMonth, Qt::Key_Space);
        EXPECT_EQ(Shown(shown), QDate(1996, 12, 10));
        EXPECT_TRUE(shown.isVisible());
        // Escape closes the picker from a button too, not just from the day table.
        QTest::keyClick(shown.btnDnMonth, Qt::Key_Escape);
    });
    EXPECT_EQ(picked, 0);
}

TEST_F(DatePickerTest, ADateTypedInTheShortPatternOrAsYearMonthDayIsPicked) {
    struct Case {
        const char* Typed;
        QDate Expected;
    };
    // The first text is August 2 because the pattern puts the month first. The year-first form is
    // accepted beside the pattern, and blanks around the text are ignored.
    const Case cases[] = {
        {"8/2/2003", QDate(2003, 8, 2)},
        {"2003-08-02", QDate(2003, 8, 2)},
        {" 12/31/1996 ", QDate(1996, 12, 31)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Typed);
        const double picked = Pick(Day(1997, 2, 10), [&](TfrmCal& shown) {
            QTest::keyClick(View(shown), Qt::Key_Tab);
            ASSERT_EQ(shown.focusWidget(), shown.edTyped);
            EXPECT_EQ(shown.edTyped->placeholderText(), "m/d/yyyy");
            QTest::keyClicks(shown.edTyped, QString::fromLatin1(c.Typed));
            // The calendar follows what is typed.
            EXPECT_EQ(Shown(shown), c.Expected);
            // Typing moves the highlight at once, but the date is not picked until Return.
            EXPECT_EQ(PickedDate, Day(1997, 2, 10));
            QTest::keyClick(shown.edTyped, Qt::Key_Return);
            EXPECT_FALSE(shown.isVisible());
        });
        EXPECT_EQ(picked, Day(c.Expected.year(), c.Expected.month(), c.Expected.day()));
    }

    // A digit on the calendar starts a typed date.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [](TfrmCal& shown) {
                       // The digit is not lost when the focus moves to the field: the 1 and the
                       // typed "1/5/1996" together read "11/5/1996", which is November 5.
                       Key(shown, Qt::Key_1);
                       EXPECT_EQ(shown.focusWidget(), shown.edTyped);
                       QTest::keyClicks(shown.edTyped, QStringLiteral("1/5/1996"));
                       EXPECT_EQ(shown.edTyped->text(), "11/5/1996");
                       // Key_Enter is the keypad's key, a different code from Key_Return, and must
                       // pick as well.
                       QTest::keyClick(shown.edTyped, Qt::Key_Enter);
                   }),
              Day(1996, 11, 5));
}

TEST_F(DatePickerTest, TextThatIsNoDateIsRefusedWithTheBeepAndANote) {
    const double picked = Pick(Day(1997, 2, 10), [&](TfrmCal& shown) {
        shown.edTyped->setFocus();
        EXPECT_TRUE(shown.lblNote->text().isEmpty());
        // A day that February lacks, a word, a year-first date without its leading zeros, and a
        // month 13, which must not be reread as a day.
        for (const char* typed : {"2/30/1997", "tomorrow", "1997-2-3", "13/1/1997"}) {
            SCOPED_TRACE(typed);
            // The count adds up over the loop, so it is reset to let each text account for exactly
            // one beep.
            messages.ResetBeeps();
            shown.edTyped->clear();
            QTest::keyClicks(shown.edTyped, QString::fromLatin1(typed));
            QTest::keyClick(shown.edTyped, Qt::Key_Return);
            EXPECT_EQ(messages.Beeps(), 1);
            EXPECT_TRUE(shown.isVisible());
            EXPECT_EQ(shown.lblNote->text(), "Not a date: type m/d/yyyy or YYYY-MM-DD");
            // The refused text stays and is selected whole, so the next thing typed replaces it.
            EXPECT_EQ(shown.edTyped->selectedText(), QString::fromLatin1(typed));
            EXPECT_EQ(PickedDate, Day(1997, 2, 10));
        }
        // Typing on clears the note; Escape in the field leaves without a date.
        QTest::keyClick(shown.edTyped, Qt::Key_Backspace);
        EXPECT_TRUE(shown.lblNote->text().isEmpty());
        QTest::keyClick(shown.edTyped, Qt::Key_Escape);
        EXPECT_FALSE(shown.isVisible());
    });
    EXPECT_EQ(picked, 0);

    // The note and the text are gone when the picker opens again.
    EXPECT_EQ(Pick(Day(1997, 2, 10),
                   [](TfrmCal& shown) {
                       // The same picker object is used again, so anything left in its fields by
                       // the last visit would show here.
                       EXPECT_TRUE(shown.edTyped->text().isEmpty());
                       EXPECT_TRUE(shown.lblNote->text().isEmpty());
                       Key(shown, Qt::Key_Escape);
                   }),
              0);
}

TEST_F(DatePickerTest, TwoDigitYearsKeepThePickerInTheYearsTheirTextReadsBackTo) {
    // Takes over from the fixture's four-digit pattern while it is in scope.
    FixedDateFormat twoDigits(ShortDateFormat{"m/d/yy", '/'});
    // The cases rest on this: two-digit years stand for 1947 to 2046, the hundred years from the
    // window's start.
    ASSERT_EQ(TwoDigitYearWindowStart(), 1947);
    struct Case {
        QDate Start;
        int Steps;
        QDate Expected;
    };
    // A step that would leave the window does nothing, so January 15, 1947 stays put. With 0 steps
    // an opening date outside it is moved to the nearest end: 1900 becomes January 1, 1947 and
    // 2050 becomes December 31, 2046. The last case shows that the button still steps inside the
    // window.
    const Case cases[] = {
        {QDate(1947, 1, 15), -1, QDate(1947, 1, 15)}, {QDate(2046, 12, 15), 1, QDate(2046, 12, 15)},
        {QDate(1900, 6, 1), 0, QDate(1947, 1, 1)},    {QDate(2050, 6, 1), 0, QDate(2046, 12, 31)},
        {QDate(1947, 2, 15), -1, QDate(1947, 1, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Start.toString(Qt::ISODate).toStdString());
        const double picked =
            Pick(Day(c.Start.year(), c.Start.month(), c.Start.day()), [&](TfrmCal& shown) {
                if (c.Steps != 0)
                    QTest::mouseClick(c.Steps > 0 ? shown.btnUpMonth : shown.btnDnMonth,
                                      Qt::LeftButton);
                EXPECT_EQ(Shown(shown), c.Expected);
                Key(shown, Qt::Key_Return);
            });
        const double expected = Day(c.Expected.year(), c.Expected.month(), c.Expected.day());
        EXPECT_EQ(picked, expected);
        double readBack = 0;
        // The reason for the limits: a date written with two year digits must read back as itself.
        // December 31, 2046 keeps its year through "46", whereas 1946 would come back as 2046.
        ASSERT_TRUE(TextToDay(DayToText(picked), readBack));
        EXPECT_EQ(readBack, expected);
    }

    // Nor can a date outside them be typed.
    EXPECT_EQ(Pick(Day(1990, 1, 15),
                   [&](TfrmCal& shown) {
                       shown.edTyped->setFocus();
                       // The year is typed in full, so the text is clear, yet the day before the
                       // window starts is refused all the same.
                       QTest::keyClicks(shown.edTyped, QStringLiteral("1946-12-31"));
                       QTest::keyClick(shown.edTyped, Qt::Key_Return);
                       EXPECT_TRUE(shown.isVisible());
                       // No reset is needed before this, since nothing earlier in this test beeps.
                       EXPECT_EQ(messages.Beeps(), 1);
                       shown.edTyped->clear();
                       QTest::keyClicks(shown.edTyped, QStringLiteral("1947-01-01"));
                       QTest::keyClick(shown.edTyped, Qt::Key_Return);
                   }),
              Day(1947, 1, 1));

    // With four-digit years the months before the window are there.
    FixedDateFormat fourDigits(ShortDateFormat{"m/d/yyyy", '/'});
    EXPECT_EQ(Pick(Day(1947, 1, 15),
                   [](TfrmCal& shown) {
                       // The same step from January 1947 that was held back above now goes through
                       // to December 1946, so the limit comes from the pattern and not from the
                       // picker.
                       QTest::mouseClick(shown.btnDnMonth, Qt::LeftButton);
                       EXPECT_EQ(Shown(shown), QDate(1946, 12, 15));
                       Key(shown, Qt::Key_Return);
                   }),
              Day(1946, 12, 15));
}

}  // namespace
