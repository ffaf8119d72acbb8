#include "ui/MainWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ZR－N3"));
    rq::MainWindow window;
    window.show();
    return QApplication::exec();
}
