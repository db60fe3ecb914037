// The floor the start-up benchmark compares with: a Qt Widgets program showing one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Tablewick"));
    label.show();
    return app.exec();
}
