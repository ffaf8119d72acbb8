// Pictures of the program for the manual and for checking the skins by eye: every page in every
// language, and per skin the grid with its tone list open and a page with disabled lists.
#include "document/ConfigDocument.h"
#include "document/ToneList.h"
#include "radio/SimulatedRadio.h"
#include "radio/SimulatedRadioPort.h"
#include "ui/AboutBox.h"
#include "ui/LinkWindow.h"
#include "ui/MainMenu.h"
#include "ui/MainWindow.h"
#include "ui/MessageDialog.h"
#include "widgets/AlignedStringGrid.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QPainter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

using namespace rq;

namespace {

// Each pair is the prefix of the picture files and the name of the main-menu action that switches
// to that language.
const char* const kLanguages[][2] = {
    {"english", "English1"}, {"chinese", "Chinese1"}, {"taiwan", "Chinese2"}};
// Picture names by tab index: entry i is saved after setCurrentIndex(i), so the order has to
// follow the tabs.
const char* const kPages[] = {"channels",       "functions", "dtmf",
                              "single-channel", "side-keys", "other"};
// Main-menu action names of the skins; the skin loop counts to 3 and reads this array by that
// index.
const char* const kSkins[] = {"sk1", "sk2", "sk3"};

// One sample row; a null rxTone leaves the row's receive tone and its code as FillNewChannel left
// them.
struct SampleChannel {
    int row;
    const char* rx;
    const char* tx;
    const char* rxTone;
    const char* alias;
};

// The last row has an empty alias, so the pictures also show an unnamed channel.
const SampleChannel kSamples[] = {
    {1, "438.50000", "438.50000", nullptr, "CALL"},
    {2, "439.22500", "431.62500", "D023N", "RPT1"},
    {3, "446.00625", "446.00625", "123.0", "PMR1"},
    {4, "433.50000", "433.50000", nullptr, ""},
};

// Reports a failed write on stderr and returns the outcome, so callers can fold every picture into
// one `ok`.
bool save(const QImage& image, const QString& path) {
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

void fillSample(ConfigDocument& doc) {
    doc.settings().selectOrAppend(Setting::BandRx, QStringLiteral("400-470MHz"));
    doc.settings().selectOrAppend(Setting::BandTx, QStringLiteral("400-470MHz"));
    doc.settings().selectOrAppend(Setting::BandRx1, QStringLiteral("136-174MHz"));
    doc.settings().selectOrAppend(Setting::BandTx1, QStringLiteral("136-174MHz"));
    ChannelTable& ch = doc.channels();
    for (const SampleChannel& s : kSamples) {
        ch.setText(s.row, ChannelTable::RxFreq, QString::fromLatin1(s.rx));
        // The receive frequency goes in before FillNewChannel, and the transmit frequency, alias
        // and tone after it, so these sample values replace whatever it put in those cells.
        doc.FillNewChannel(s.row);
        ch.setText(s.row, ChannelTable::TxFreq, QString::fromLatin1(s.tx));
        ch.setText(s.row, ChannelTable::Alias, QString::fromLatin1(s.alias));
        if (s.rxTone) {
            const QString tone = QString::fromLatin1(s.rxTone);
            ch.setText(s.row, ChannelTable::RxTone, tone);
            // The tone's position in the tone list is stored in the RxCode column, as tonePicked
            // does for a hand-picked tone; a tone not in the list gives indexOf's -1, written as
            // "-1".
            const int code = static_cast<int>(ToneList::entries(doc.texts().TextOff).indexOf(tone));
            doc.extras().setText(s.row, ChannelExtraTable::RxCode, QString::number(code));
        }
    }
}

// Callers use the result without a null check, so the main window must hold a tab widget of this
// name.
QTabWidget* pages(MainWindow& w) {
    return w.findChild<QTabWidget*>(QStringLiteral("bsSkinPageControl1"));
}

// An unknown action name does nothing, so the pictures are then taken in the language or skin
// already set.
void trigger(MainWindow& w, const char* item) {
    if (QAction* a = w.mainMenu()->action(QString::fromLatin1(item)))
        a->trigger();
}

// The link window is modal: it is pictured from inside its own event loop.
bool saveLinkWindow(MainWindow& w, const QString& path) {
    // The open-port callback holds this local radio by reference, so the serial provider is put
    // back before returning; the probe callback returns a default PortProbeResult.
    SimulatedRadio radio;
    w.setPortProvider({[](const QString&) { return PortProbeResult{}; },
                       [&radio](const QString&) -> std::unique_ptr<SerialPort> {
                           return std::make_unique<SimulatedRadioPort>(radio);
                       }});
    bool saved = false;
    // Armed before the menu action so it fires 300 ms later inside the link window's event loop;
    // closing the window ends that loop and lets trigger return. If it never fires, `saved` stays
    // false.
    QTimer::singleShot(300, &w, [&] {
        LinkWindow* link = w.linkWindow();
        saved = save(link->grab().toImage(), path);
        link->close();
    });
    trigger(w, "gs1");
    w.setPortProvider(PortProvider::serialPorts());
    return saved;
}

// The tone list over the second channel's receive tone, and its list opened below it, drawn
// into one picture the way the screen shows them.
bool saveOpenToneList(MainWindow& w, const QString& path) {
    auto* grid = w.findChild<AlignedStringGrid*>(QStringLiteral("AlignedGrid1"));
    auto* tones = w.findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    if (!grid || !tones)
        return false;
    // A click in the receive-tone cell of row 2, the second sample channel, which has a tone; the
    // short wait lets its editor appear before the grab.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->cellRect(ChannelTable::RxTone, 2).center());
    QTest::qWait(50);
    QImage picture = w.grab().toImage();
    if (!save(picture, path + QStringLiteral("-editor.png")))
        return false;
    // After 100 ms the list view's own top-level window is grabbed and painted onto the editor
    // picture.
    tones->showPopup();
    QTest::qWait(100);
    QWidget* popup = tones->view()->window();
    QPainter painter(&picture);
    // The list opens under the tone list; both pictures carry the device pixel ratio, so the
    // painter places them in window points.
    painter.drawImage(tones->mapTo(&w, QPoint(0, tones->height())), popup->grab().toImage());
    painter.end();
    tones->hidePopup();
    return save(picture, path + QStringLiteral("-list.png"));
}

// About, a message with a long device path and the help window, as the language shows them.
bool saveWindows(MainWindow& w, const QString& base) {
    bool ok = true;
    QDialog* about = w.aboutBox();
    about->show();
    QTest::qWait(30);
    ok &= save(about->grab().toImage(), base + QStringLiteral("-about.png"));
    about->hide();
    MessageDialog* message = w.messageDialog();
    // Armed before notify, so the picture is taken 100 ms after the message is raised; the
    // callback writes `ok` by reference and then rejects the dialog.
    QTimer::singleShot(100, message, [&] {
        ok &= save(message->grab().toImage(), base + QStringLiteral("-message.png"));
        message->reject();
    });
    message->notify(w.document().texts().TextErrorTitle,
                    w.document().texts().TextPortError +
                        QStringLiteral("\n(/dev/serial/by-id/usb-Prolific_Technology_Inc._"
                                       "USB-Serial_Controller_D-if00-port0)"));
    // The help window is looked up by object name; if there is none, no help picture is taken and
    // `ok` is unchanged.
    trigger(w, "H2");
    if (QWidget* help = w.findChild<QWidget*>(QStringLiteral("HelpWindow"))) {
        QTest::qWait(50);
        ok &= save(help->grab().toImage(), base + QStringLiteral("-help.png"));
        help->close();
    }
    return ok;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("ZR－N3"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Pictures of every page, language and skin."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("manual"),
                                 QStringLiteral("folder of the manual's pictures"));
    parser.addPositionalArgument(QStringLiteral("skins"),
                                 QStringLiteral("folder of the skin checks (optional)"));
    parser.process(app);
    const QStringList folders = parser.positionalArguments();
    // With no folder given, showHelp prints the usage and ends the program with exit code 2.
    if (folders.isEmpty())
        parser.showHelp(2);
    const QDir manual(folders.at(0));
    // A settings file in the temporary folder, removed before and after the run, so each run
    // starts from the same defaults and leaves nothing behind.
    const QString settings = QDir::temp().filePath(QStringLiteral("rq7200s-screenshots.ini"));
    QFile::remove(settings);

    ConfigDocument document;
    MainWindow w(document, settings);
    w.show();
    // A window that is not exposed only gives a warning; the pictures are still attempted.
    if (!QTest::qWaitForWindowExposed(&w))
        std::fprintf(stderr, "the window was not shown\n");
    fillSample(w.document());
    bool ok = QDir().mkpath(manual.path());
    // All the manual's pictures are taken with the first skin.
    trigger(w, "sk1");
    for (const auto& language : kLanguages) {
        trigger(w, language[1]);
        for (int page = 0; page < static_cast<int>(std::size(kPages)); ++page) {
            // For example, "english" and page index 2 give english-dtmf.png in the manual folder.
            pages(w)->setCurrentIndex(page);
            QTest::qWait(50);
            ok &= save(w.grab().toImage(),
                       manual.filePath(QStringLiteral("%1-%2.png")
                                           .arg(QString::fromLatin1(language[0]),
                                                QString::fromLatin1(kPages[page]))));
        }
        // Back to the channels page, so every language's link picture has the same page behind it.
        pages(w)->setCurrentIndex(0);
        ok &= saveLinkWindow(
            w, manual.filePath(QString::fromLatin1(language[0]) + QStringLiteral("-link.png")));
    }

    // The skin checks run only when a second folder is given.
    if (folders.size() > 1) {
        const QDir skins(folders.at(1));
        ok &= QDir().mkpath(skins.path());
        for (const auto& language : kLanguages) {
            trigger(w, language[1]);
            ok &= saveWindows(w, skins.filePath(QString::fromLatin1(language[0])));
            // The windows are pictured once per language; each skin then gives, for example,
            // english-skin1-editor.png, english-skin1-list.png and english-skin1-functions.png
            // through english-skin1-other.png.
            for (int skin = 0; skin < 3; ++skin) {
                trigger(w, kSkins[skin]);
                const QString base = skins.filePath(QStringLiteral("%1-skin%2")
                                                        .arg(QString::fromLatin1(language[0]))
                                                        .arg(skin + 1));
                pages(w)->setCurrentIndex(0);
                ok &= saveOpenToneList(w, base);
                // Page 0 is covered by the two tone-list pictures, so this loop starts at page 1.
                for (int page = 1; page < static_cast<int>(std::size(kPages)); ++page) {
                    pages(w)->setCurrentIndex(page);
                    QTest::qWait(30);
                    ok &= save(w.grab().toImage(), base + QLatin1Char('-') +
                                                       QString::fromLatin1(kPages[page]) +
                                                       QStringLiteral(".png"));
                }
            }
        }
    }
    w.close();
    QFile::remove(settings);
    // Exit code 1 if any folder or picture could not be written.
    return ok ? 0 : 1;
}
