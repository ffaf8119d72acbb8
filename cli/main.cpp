#include <QCommandLineParser>
#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rq7200s-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RQ_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Command-line tool of the RQ-7200S programming software."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);
    parser.showHelp(0);
}
