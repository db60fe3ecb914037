// The program's style: the application's, with the four arrow pictures (a calendar's month
// buttons, the sort order's arrows) drawn at the size asked for rather than decoded from the
// style's image files through the image plugins.
#pragma once

#include <QProxyStyle>

class TProgramStyle final : public QProxyStyle {
  public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(StandardPixmap which, const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;

    // Makes it the application's style; before the first window.
    static void Install();
};

// A green disc with a white arrow pointing as which says (one of the four SP_Arrow pictures),
// size pixels square.
QPixmap ArrowPixmap(QStyle::StandardPixmap which, int size);
