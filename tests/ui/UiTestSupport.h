#pragma once

#include "ui/MainWindow.h"
#include "ui/MessageDialog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// A main window on a settings file and language tables of its own, shown so that its
// first-show step has run.
struct UiFixture {
    QTemporaryDir dir;

    UiFixture() {
        for (const char* base : {"chinese", "english", "taiwan"})
            copyLanguage(base);
    }

    QString iniPath() const { return dir.filePath(QStringLiteral("myini.ini")); }
    QString languageDir() const { return dir.path(); }

    void copyLanguage(const char* base) {
        const QString name = QString::fromLatin1(base) + QStringLiteral(".lang");
        QFile::copy(QDir(QStringLiteral(RQ_LANGUAGE_DIR)).filePath(name), dir.filePath(name));
    }
    void removeLanguage(const char* base) {
        QFile::remove(dir.filePath(QString::fromLatin1(base) + QStringLiteral(".lang")));
    }
    void writeIni(const QByteArray& content) {
        QFile file(iniPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    std::unique_ptr<rq::MainWindow> start() {
        auto window = std::make_unique<rq::MainWindow>(iniPath(), languageDir());
        window->show();
        return window;
    }
};

template <typename T = QObject> T* find(QWidget* window, const char* name) {
    T* object = window->findChild<T*>(QString::fromLatin1(name));
    if (!object)
        qWarning("no element %s", name);
    return object;
}

inline QAction* action(QWidget* window, const char* name) {
    return find<QAction>(window, name);
}

// Answers every message dialog with `ok` and remembers what it was asked.
struct DialogAnswers {
    int asked = 0;
    QString lastTitle;
    QString lastPrompt;

    explicit DialogAnswers(bool ok) {
        rq::MessageDialog::testAnswer = [this, ok](const rq::MessageDialog& dialog) {
            ++asked;
            lastTitle = dialog.windowTitle();
            lastPrompt = dialog.prompt();
            return ok;
        };
    }
    ~DialogAnswers() { rq::MessageDialog::testAnswer = nullptr; }
};
