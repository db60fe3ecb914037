// The program's style draws the four arrow pictures, and a calendar's month buttons show them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QToolButton>
#include <QTransform>
#include <algorithm>

#include "ui/common/ProgramStyle.h"

namespace {

// Converting to one fixed format lets two images be compared with ==, since QImage treats images
// of different formats as unequal.
QImage Image(const QIcon& icon, int size) {
    return icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(ProgramStyleTest, ArrowsAreDrawnPointingTheirWay) {
    // What follows asks the application's style for its pictures, so it means something only when
    // that style is the program's own.
    ASSERT_NE(dynamic_cast<TProgramStyle*>(QApplication::style()), nullptr);
    const struct {
        QStyle::StandardPixmap Which;
        qreal Turn;  // clockwise from up
    } arrows[] = {{QStyle::SP_ArrowUp, 0},
                  {QStyle::SP_ArrowRight, 90},
                  {QStyle::SP_ArrowDown, 180},
                  {QStyle::SP_ArrowLeft, 270}};
    for (const auto& arrow : arrows) {
        for (int size : {16, 32}) {
            SCOPED_TRACE(testing::Message() << arrow.Which << " at " << size);
            const QImage image = Image(QApplication::style()->standardIcon(arrow.Which), size);
            // QIcon::pixmap may return a smaller picture than asked for, and the sample points
            // below count on the full size.
            ASSERT_EQ(image.size(), QSize(size, size));
            if (size == 16) {
                EXPECT_EQ(image, QApplication::style()
                                     ->standardPixmap(arrow.Which)
                                     .toImage()
                                     .convertToFormat(QImage::Format_ARGB32));
            }
            // On a 16-unit square: the corner clear, the disc green; beside the centre, the
            // head's side is white and the tail's side green.
            const auto at = [&](QPointF unit) {
                // Positive angles turn clockwise because y grows downwards. With Turn 90 the point
                // (-2, -1.5) maps to (1.5, -2), then to (9.5, 6) from the corner, which at size 32
                // is pixel (19, 12).
                const QPointF p = QTransform().rotate(arrow.Turn).map(unit) + QPointF(8, 8);
                return image.pixelColor(int(p.x() * size / 16), int(p.y() * size / 16));
            };
            // The limits here and below leave room for smoothed edges and the exact shade.
            EXPECT_LT(image.pixelColor(0, 0).alpha(), 32);
            const QColor disc = at({-5, 2.5});
            EXPECT_GT(disc.green(), disc.red() + 40);
            const QColor head = at({-2, -1.5});
            // The least of the three channels being high means near white; a bright green would
            // fail on red or blue.
            EXPECT_GT(std::min({head.red(), head.green(), head.blue()}), 200);
            const QColor tail = at({-3, 2.5});
            EXPECT_GT(tail.green(), tail.red() + 40);
        }
    }
}

TEST(ProgramStyleTest, CalendarMonthButtonsShowTheDrawnArrows) {
    QCalendarWidget calendar;
    const struct {
        const char* Name;
        QStyle::StandardPixmap Which;
    } buttons[] = {{"qt_calendar_prevmonth", QStyle::SP_ArrowLeft},
                   {"qt_calendar_nextmonth", QStyle::SP_ArrowRight}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.Name);
        // The buttons are private to QCalendarWidget and can be reached just by the object names
        // Qt gives them. The null check stops the test before the icon is read.
        auto* button = calendar.findChild<QToolButton*>(QString::fromLatin1(b.Name));
        ASSERT_NE(button, nullptr);
        for (int size : {16, 32})
            EXPECT_EQ(Image(button->icon(), size),
                      ArrowPixmap(b.Which, size).toImage().convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
