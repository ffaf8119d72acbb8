#include "ui/MessageDialog.h"

#include "ui/UserPrompts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace rq {

namespace {

constexpr int kPromptMaximumWidth = 520;

// Zero-width spaces after the separators of long words let the label wrap them.
QString breakableAnywhere(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        out += c;
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_'))
            out += QChar(0x200B);
    }
    return out;
}

} // namespace

MessageDialog::MessageDialog(QWidget* parent) : QDialog(parent), m_prompts(&UserPrompts::modal()) {
    setObjectName(QStringLiteral("message1"));
    setWindowTitle(QStringLiteral("警告"));
    // Its designed size, grown only for a message that would not fit (a long device path).
    setMinimumSize(334, 161);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* icon = new QLabel;
    icon->setObjectName(QStringLiteral("Image1"));
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));
    icon->setFixedSize(48, 48);

    m_prompt = new QLabel;
    m_prompt->setObjectName(QStringLiteral("cap1"));
    m_prompt->setAlignment(Qt::AlignCenter);
    m_prompt->setWordWrap(true);
    m_prompt->setMaximumWidth(kPromptMaximumWidth);
    m_prompt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont font = m_prompt->font();
    font.setPointSizeF(font.pointSizeF() * 1.2);
    m_prompt->setFont(font);

    auto* ok = m_ok = new QPushButton(QStringLiteral("确定"));
    ok->setObjectName(QStringLiteral("bsSkinButton1"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("取消"));
    cancel->setObjectName(QStringLiteral("bsSkinButton2"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(8);
    top->addWidget(m_prompt, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addSpacing(24);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 12);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

bool MessageDialog::ask(const QString& title, const QString& prompt, MessageMode mode) {
    setWindowTitle(title);
    m_promptText = prompt;
    // A path without blanks cannot wrap; it may break anywhere instead of being cut off.
    m_prompt->setText(breakableAnywhere(prompt));
    adjustSize();
    m_mode = mode;
    // A dialog keeps the focus where it was left; a cancel last time must not make Enter
    // cancel this time.
    m_ok->setFocus();
    if (!m_prompts->confirm(*this))
        return false;
    // The mode is consumed by the OK that carries it out.
    m_mode = MessageMode::Notice;
    if (mode == MessageMode::NewDocument && m_newDocument)
        m_newDocument();
    else if (mode == MessageMode::ClearChannels && m_clearChannels)
        m_clearChannels();
    return true;
}

void MessageDialog::setModeAction(MessageMode mode, std::function<void()> action) {
    if (mode == MessageMode::NewDocument)
        m_newDocument = std::move(action);
    else if (mode == MessageMode::ClearChannels)
        m_clearChannels = std::move(action);
}

QString MessageDialog::prompt() const {
    return m_promptText;
}

} // namespace rq
