#include "ui/common/DesktopFontScaling.h"

#include <QFrame>
#include <QGroupBox>
#include <QRect>
#include <QWidget>

#include "platform/platform.h"

namespace {

int Scaled(int value, double scale) {
    return qRound(value * scale);
}

QRect Scaled(const QRect& r, double scale) {
    return {Scaled(r.x(), scale), Scaled(r.y(), scale), Scaled(r.width(), scale),
            Scaled(r.height(), scale)};
}

// Plain containers whose children are placed by hand; other widgets place their own parts.
bool PlacesByHand(const QWidget& w) {
    const QMetaObject* type = w.metaObject();
    return !w.layout() &&
           (type == &QWidget::staticMetaObject || type == &QFrame::staticMetaObject ||
            type == &QGroupBox::staticMetaObject);
}

void ScaleChildren(QWidget& parent, double scale) {
    for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        child->setGeometry(Scaled(child->geometry(), scale));
        if (PlacesByHand(*child)) ScaleChildren(*child, scale);
    }
}

}  // namespace

void ScaleWithDesktopFont(QWidget& window) {
    const double scale = platform::DesktopFontScale();
    if (scale <= 1.0) return;
    if (!window.layout()) ScaleChildren(window, scale);
    if (window.minimumSize() == window.maximumSize())
        window.setFixedSize(Scaled(window.width(), scale), Scaled(window.height(), scale));
    else
        window.setMinimumSize(Scaled(window.minimumWidth(), scale),
                              Scaled(window.minimumHeight(), scale));
}
