#pragma once

#include "ScriptedPrompts.h"
#include "document/ConfigDocument.h"
#include "ui/MainWindow.h"
#include "ui/MessageDialog.h"
#include "ui/UnsavedChangesPrompt.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <vector>

// Answers the unsaved-changes question with `answer` and remembers what it was asked.
// The answer it replaces comes back when it goes.
struct UnsavedAnswers {
    int asked = 0;
    QString lastTitle;
    QString lastPrompt;
    ScriptedAnswer<decltype(ScriptedPrompts::unsaved)> scripted;

    UnsavedAnswers(ScriptedPrompts& prompts, rq::UnsavedChangesPrompt::Answer answer)
        : scripted(prompts.unsaved, [this, answer](const rq::UnsavedChangesPrompt& prompt) {
              ++asked;
              lastTitle = prompt.title();
              lastPrompt = prompt.prompt();
              return answer;
          }) {}
};

// Answers each file dialog with the next of `paths` (then cancels) and remembers its titles.
struct FileAnswers {
    QStringList titles;
    QStringList paths;
    ScriptedAnswer<decltype(ScriptedPrompts::fileName)> scripted;

    explicit FileAnswers(ScriptedPrompts& prompts, QStringList answers = {})
        : paths(std::move(answers)),
          scripted(prompts.fileName, [this](const rq::FileQuestion& question) {
              titles += question.title;
              return paths.isEmpty() ? QString() : paths.takeFirst();
          }) {}
};

// Main windows on a settings file and language tables of their own, each with a document of its
// own, shown so that the first-show step has run; the fixture outlives them. Unsaved changes are
// dropped unless a test answers otherwise: a question nobody answers would hang the test.
struct UiFixture {
    QTemporaryDir dir;
    ScriptedPrompts prompts;
    UnsavedAnswers discardChanges{prompts, rq::UnsavedChangesPrompt::Discard};
    std::vector<std::unique_ptr<rq::ConfigDocument>> documents;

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
        documents.push_back(std::make_unique<rq::ConfigDocument>());
        auto window = std::make_unique<rq::MainWindow>(*documents.back(), iniPath(), languageDir());
        window->setUserPrompts(prompts);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            qWarning("the main window did not become active");
        return window;
    }
};

template <typename T = QObject> T* find(QWidget* window, const char* name) {
    T* object = window->findChild<T*>(QString::fromLatin1(name));
    if (!object)
        qWarning("no element %s", name);
    return object;
}

// Keys as a user types them: each goes to the widget that has the focus at that moment.
inline void typeKeys(const QString& keys) {
    for (QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        if (!target) {
            qWarning("no widget has the focus");
            return;
        }
        if (c == QLatin1Char('\b'))
            QTest::keyClick(target, Qt::Key_Backspace);
        else
            QTest::keyClick(target, c.toLatin1());
    }
}

inline QAction* action(QWidget* window, const char* name) {
    return find<QAction>(window, name);
}

// Answers every message dialog with `ok` and remembers what it was asked.
struct DialogAnswers {
    int asked = 0;
    QString lastTitle;
    QString lastPrompt;
    ScriptedAnswer<decltype(ScriptedPrompts::message)> scripted;

    DialogAnswers(ScriptedPrompts& prompts, bool ok)
        : scripted(prompts.message, [this, ok](const rq::MessageDialog& dialog) {
              ++asked;
              lastTitle = dialog.windowTitle();
              lastPrompt = dialog.prompt();
              return ok;
          }) {}
};
