/*
 * Implements the write verb: it reads the link options, an optional new password and a verify
 * flag, loads the named .q42 file, applies the password rules, sends the document to the radio
 * through runLinkProcedure and, when asked, reads the radio back and lists what differs. The
 * password step has to run before the write, because it sets the very settings the write sends.
 * verifyWrite starts its read-back copy from a snapshot of what was written, so any part the read
 * does not fill stays equal and drops out of the comparison.
 */
#include "cli/CliSupport.h"
#include "cli/VerbLinkSupport.h"
#include "document/ConfigDocument.h"
#include "document/DocumentDiff.h"
#include "document/TextIds.h"

namespace rq::cli {

namespace {

// Only the ASCII digits 0-9 count, checked on each UTF-16 unit, so "12345a", "1234567" and
// full-width digits are all rejected.
bool isSixDigits(const QString& text) {
    if (text.size() != 6)
        return false;
    for (QChar c : text) {
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    }
    return true;
}

// Reads the radio into a copy of what was written, so that what the radio does not hold stays
// equal, and reports what differs.
int verifyWrite(const ConfigDocument& written, const VerbParser& parser) {
    // The language is applied before restore, so its list rebuild and channel retranslation act on
    // the empty copy and restore then leaves the cells exactly as they were written.
    ConfigDocument back;
    back.applyLanguage(written.language());
    back.restore(written.snapshot());
    // A nonzero status from the read is returned unchanged, and no comparison is made.
    if (const int status = runLinkProcedure(RadioProcedure::Mode::Read, back, parser))
        return status;
    const QStringList differences =
        DocumentDiff::compare(written, back, DocumentDiff::Scope::WhatAWriteStores);
    if (differences.isEmpty())
        return 0;
    return fail(written.text(textid::kVerifyDifferences) + QLatin1Char('\n') +
                differences.join(QLatin1Char('\n')));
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
    parser.addOption(QCommandLineOption(
        QStringLiteral("verify"),
        QStringLiteral("After the write, read the radio back and compare it with what was "
                       "written; differences go to stderr and the exit status is 1.")));
    parser.addPositional(QStringLiteral("file"), QStringLiteral("The .q42 file."));
    // When parsing does not succeed, the parser's own exit code is returned and nothing is loaded.
    if (!parser.parse(1))
        return parser.exitCode();

    ConfigDocument doc;
    Result r = applyLanguage(doc, parser.language());
    // The file is loaded only if the language applied; either failure goes through fail(doc, r),
    // so it is worded through the document.
    if (r.ok())
        r = loadDocument(doc, parser.positional().at(0));
    if (!r.ok())
        return fail(doc, r);
    // The file holds no password: the radio's is changed only to one the user gave.
    RadioSettings& settings = doc.settings();
    const bool given = parser.isSet(QStringLiteral("password"));
    const QString password = parser.value(QStringLiteral("password"));
    // The format is checked first, so a malformed --password gets this message even when the file
    // asks for a change.
    if (given && !isSixDigits(password))
        return fail(QStringLiteral("--password takes exactly six digits"), kExitUsage);
    // With the change switched on but no --password, the write is refused, since there would be no
    // password to send.
    if (settings.isOn(Setting::PasswordChange) && !given)
        return fail(QStringLiteral("the file changes the radio password (\"mima enabl\" is on); "
                                   "give the new one with --password DIGITS"),
                    kExitUsage);
    // A given password also turns PasswordChange on, even when the file had it off.
    if (given) {
        settings.setOn(Setting::PasswordChange, true);
        settings.setText(Setting::Password, password);
    }
    if (const int status = runLinkProcedure(RadioProcedure::Mode::Write, doc, parser))
        return status;
    // Verification runs only after the write returned 0.
    return parser.isSet(QStringLiteral("verify")) ? verifyWrite(doc, parser) : 0;
}

} // namespace rq::cli
