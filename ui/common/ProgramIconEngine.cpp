#include "ui/common/ProgramIconEngine.h"

#include <QImageReader>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <iterator>

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The sizes a window frame is offered (under X each is decoded and sent with the window); the
// larger files serve big pictures only.
constexpr int FrameSizes[] = {16, 24, 32, 48, 64};

// Read as PNG alone: guessing the format would load and ask every image plugin first.
QPixmap ReadPng(int size) {
    QImageReader reader(QStringLiteral(":/icons/tablewick-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

}  // namespace

QPixmap TProgramIconEngine::pixmap(const QSize& size, QIcon::Mode, QIcon::State) {
    const int wanted = std::max(size.width(), size.height());
    if (wanted <= 0) return {};
    int file = IconSizes[std::size(IconSizes) - 1];
    for (int s : IconSizes)
        if (s >= wanted) {
            file = s;
            break;
        }
    QPixmap& loaded = loaded_[file];
    if (loaded.isNull()) loaded = ReadPng(file);
    if (loaded.size() == size) return loaded;
    return loaded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void TProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                               QIcon::State state) {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QList<QSize> TProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (int s : FrameSizes) sizes << QSize(s, s);
    return sizes;
}

QIconEngine* TProgramIconEngine::clone() const {
    return new TProgramIconEngine(*this);
}

QString TProgramIconEngine::key() const {
    return QStringLiteral("ProgramIconEngine");
}
