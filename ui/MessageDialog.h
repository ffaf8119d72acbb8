#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

namespace rq {

class UserPrompts;

// What OK does besides closing the dialog.
enum class MessageMode { Notice = 1, NewDocument = 2, ClearChannels = 3 };

// The program's one dialog for confirmations and notices (message1). Every message of the
// windows goes through ask().
class MessageDialog : public QDialog {
    Q_OBJECT
public:
    explicit MessageDialog(QWidget* parent = nullptr);

    // Shows title and prompt modally. OK runs the action of the mode and returns true; cancel
    // and the frame's close button change nothing and return false.
    bool ask(const QString& title, const QString& prompt, MessageMode mode);
    void notify(const QString& title, const QString& prompt) {
        ask(title, prompt, MessageMode::Notice);
    }

    void setModeAction(MessageMode mode, std::function<void()> action);

    MessageMode mode() const { return m_mode; }
    QString prompt() const;

    // Who answers the dialog: the user, unless set otherwise.
    void setUserPrompts(UserPrompts& prompts) { m_prompts = &prompts; }

private:
    UserPrompts* m_prompts;
    QLabel* m_prompt;
    QString m_promptText;
    QPushButton* m_ok;
    MessageMode m_mode = MessageMode::Notice;
    std::function<void()> m_newDocument;
    std::function<void()> m_clearChannels;
};

} // namespace rq
