#include "cli/CliSupport.h"
#include "cli/VerbLinkSupport.h"
#include "document/ConfigDocument.h"

namespace rq::cli {

namespace {

bool isSixDigits(const QString& text) {
    if (text.size() != 6)
        return false;
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

} // namespace

int runWrite(const VerbCall& call) {
    VerbParser parser(call, QStringLiteral("Writes a .q42 file into the radio."));
    addLinkOptions(parser);
    parser.addOption(QCommandLineOption(
        QStringLiteral("password"),
        QStringLiteral("New radio password, six digits; required when the file asks to change "
                       "the password (\"mima enabl\"), and changes it when given."),
        QStringLiteral("digits")));
    parser.addPositional(QStringLiteral("file"), QStringLiteral("The .q42 file."));
    if (!parser.parse(1))
        return parser.exitCode();

    ConfigDocument doc;
    QString error;
    if (!applyLanguage(doc, parser.language(), &error) ||
        !loadDocument(doc, parser.positional().at(0), &error))
        return fail(error);
    // The file holds no password: the radio's is changed only to one the user gave.
    RadioSettings& settings = doc.settings();
    const bool given = parser.isSet(QStringLiteral("password"));
    const QString password = parser.value(QStringLiteral("password"));
    if (given && !isSixDigits(password))
        return fail(QStringLiteral("--password takes exactly six digits"), kExitUsage);
    if (settings.isOn(Setting::PasswordChange) && !given)
        return fail(QStringLiteral("the file changes the radio password (\"mima enabl\" is on); "
                                   "give the new one with --password DIGITS"),
                    kExitUsage);
    if (given) {
        settings.setOn(Setting::PasswordChange, true);
        settings.setText(Setting::Password, password);
    }
    return runLinkProcedure(RadioProcedure::Mode::Write, doc, parser);
}

} // namespace rq::cli
