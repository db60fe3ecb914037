#include "shell/Icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// The regular pentagon of radius r around c, one corner pointing up.
QPolygonF Pentagon(QPointF c, double r, double turnDegrees = 0) {
    QPolygonF p;
    for (int i = 0; i < 5; ++i) {
        const double a = qDegreesToRadians(-90.0 + turnDegrees + 72.0 * i);
        p << QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a));
    }
    return p;
}

// Drawn on a 64 x 64 grid and scaled.
void DrawIcon(QPainter& p) {
    // Green pitch with a light border.
    p.setPen(QPen(QColor(20, 90, 30), 2));
    p.setBrush(QColor(40, 150, 60));
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 8, 8);

    // A league table: a white sheet with a blue title row and ruled lines.
    const QRectF sheet(7, 7, 42, 36);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::white);
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 60, 200));
    p.drawRect(QRectF(sheet.left() + 0.5, sheet.top() + 0.5, sheet.width() - 1, 7));
    p.setBrush(QColor(255, 255, 0));  // the promotion places
    p.drawRect(QRectF(sheet.left() + 0.5, sheet.top() + 8, sheet.width() - 1, 6.5));
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (double y = sheet.top() + 14.5; y < sheet.bottom(); y += 7)
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    for (double x : {sheet.left() + 24, sheet.left() + 33})
        p.drawLine(QPointF(x, sheet.top() + 7.5), QPointF(x, sheet.bottom()));

    // The football, in front of the sheet's lower right corner.
    const QPointF c(42, 42);
    const double r = 17;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(c, r, r);
    QPainterPath clip;
    clip.addEllipse(c, r - 0.75, r - 0.75);
    p.save();
    p.setClipPath(clip);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawPolygon(Pentagon(c, 6.5));
    // Seams from the middle patch's corners to the patches around the edge.
    const QPolygonF inner = Pentagon(c, 6.5);
    const QPolygonF outer = Pentagon(c, r * 0.92, 36);
    p.setPen(QPen(Qt::black, 1.3));
    for (int i = 0; i < 5; ++i) {
        const QPointF corner = inner[i];
        const QPointF dir = corner - c;
        p.drawLine(corner, corner + dir * 0.75);
        p.setPen(Qt::NoPen);
        p.drawPolygon(Pentagon(outer[i], 5.0, 36));
        p.setPen(QPen(Qt::black, 1.3));
    }
    p.restore();
}

}  // namespace

QPixmap ProgramPixmap(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    DrawIcon(p);
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(ProgramPixmap(size));
    return icon;
}

QIcon CalendarIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(128, 0, 0));
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3) p.drawPoint(x, y);
    p.drawLine(4, 1, 4, 3);
    p.drawLine(11, 1, 11, 3);
    return QIcon(pixmap);
}

namespace {

// A 16 x 16 glyph drawn by draw on a transparent ground, with a dark grey pen and a white brush.
QIcon Glyph(void (*draw)(QPainter&)) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    {
        QPainter p(&pixmap);
        p.setPen(QColor(60, 60, 60));
        p.setBrush(Qt::white);
        draw(p);
    }
    return QIcon(pixmap);
}

}  // namespace

QIcon ExportIcon() {
    return Glyph([](QPainter& p) {
        p.drawRect(1, 1, 9, 13);
        for (int y = 4; y <= 11; y += 3) p.drawLine(3, y, 8, y);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0, 110, 0), 2));
        p.drawLine(QPointF(8, 9), QPointF(14, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 110, 0));
        p.drawPolygon(QPolygonF({QPointF(11, 5.5), QPointF(15.5, 9), QPointF(11, 12.5)}));
    });
}

QIcon PrintIcon() {
    return Glyph([](QPainter& p) {
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(170, 170, 170));
        p.drawRect(1, 6, 13, 6);
        p.setBrush(Qt::white);
        p.drawRect(4, 10, 7, 5);
        p.drawLine(6, 12, 9, 12);
        p.fillRect(11, 8, 2, 1, QColor(0, 160, 0));
    });
}
