#include "ui/common/ProgramStyle.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>

#include "platform/icons.h"

namespace {

bool IsArrow(QStyle::StandardPixmap which) {
    return which == QStyle::SP_ArrowUp || which == QStyle::SP_ArrowDown ||
           which == QStyle::SP_ArrowLeft || which == QStyle::SP_ArrowRight;
}

// Clockwise turn from an arrow pointing up.
qreal Turn(QStyle::StandardPixmap which) {
    switch (which) {
        case QStyle::SP_ArrowRight:
            return 90;
        case QStyle::SP_ArrowDown:
            return 180;
        case QStyle::SP_ArrowLeft:
            return 270;
        default:
            return 0;
    }
}

}  // namespace

QPixmap ArrowPixmap(QStyle::StandardPixmap which, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 16-unit square.
    p.scale(size / 16.0, size / 16.0);
    QLinearGradient shade(QPointF(3, 2), QPointF(12, 15));
    shade.setColorAt(0, QColor(140, 200, 70));
    shade.setColorAt(1, QColor(40, 110, 25));
    p.setPen(QPen(QColor(30, 80, 20), 0.8));
    p.setBrush(shade);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.translate(8, 8);
    p.rotate(Turn(which));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(
        QPolygonF({QPointF(0, -5), QPointF(4.5, -0.5), QPointF(1.4, -0.5), QPointF(1.4, 4.5),
                   QPointF(-1.4, 4.5), QPointF(-1.4, -0.5), QPointF(-4.5, -0.5)}));
    return pixmap;
}

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                  const QWidget* widget) const {
    if (!IsArrow(which)) return QProxyStyle::standardIcon(which, option, widget);
    return platform::DrawnIcon([which](int size) { return ArrowPixmap(which, size); }, {16, 32});
}

QPixmap TProgramStyle::standardPixmap(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (!IsArrow(which)) return QProxyStyle::standardPixmap(which, option, widget);
    return ArrowPixmap(which, 16);
}

void TProgramStyle::Install() {
    QApplication::setStyle(new TProgramStyle);
}
