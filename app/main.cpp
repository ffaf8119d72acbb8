#include "document/ConfigDocument.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QTimer>

#ifdef Q_OS_UNIX
#include "app/TerminationSignals.h"
#endif

int main(int argc, char* argv[]) {
#ifdef Q_OS_UNIX
    TerminationSignals::catchFromNowOn();
#endif
    QApplication app(argc, argv);
    // Names the user's configuration folder, where an installed program keeps myini.ini.
    QApplication::setApplicationName(QStringLiteral("rq7200s"));
    QApplication::setApplicationDisplayName(QStringLiteral("ZR－N3"));
    QGuiApplication::setDesktopFileName(QStringLiteral(RQ_APP_ID));
#ifdef Q_OS_UNIX
    TerminationSignals termination;
#endif
    // The program's one document, viewed by every window; it outlives them.
    rq::ConfigDocument document;
    rq::MainWindow window(document);
    window.show();
    // Only a file is taken from the command line: what a file manager or the desktop entry
    // passes. It opens inside the event loop, so that a notice about it can end with the program.
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString path = arguments.at(1);
        QTimer::singleShot(0, &window, [&window, path] { window.openPath(path); });
    }
    return QApplication::exec();
}
