/*
 * Builds the fixed-size about dialog: an icon beside a column of six word-wrapped labels, and a
 * centred OK button that accepts it. Only the version and build labels are kept as members;
 * retranslate rewrites them from the document's texts, while the other labels keep the text set
 * here. Both labels first show the bare version and build strings, so the dialog reads sensibly
 * even if retranslate is never called.
 */
#include "ui/AboutBox.h"

#include "document/ConfigDocument.h"
#include "document/TextIds.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

namespace rq {

namespace {

// Every label is word-wrapped and named, and is owned by `parent` through Qt's parent chain.
QLabel* line(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutBox::AboutBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("aboutForm"));
    setWindowTitle(QStringLiteral("关于..."));
    // The size is fixed, so the wrapped lines have to fit the 402 by 242 box in every language.
    setFixedSize(402, 242);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    image->setFixedSize(57, 57);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(QPixmap(QStringLiteral(":/icons/radio.png"))
                         .scaled(48, 48, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // The product lines show the designed placeholder until a language is applied.
    QLabel* product1 = line("bsSkinStdLabel3", QStringLiteral("bsSkinStdLabel3"), this);
    QLabel* product2 = line("bsSkinStdLabel4", QStringLiteral("bsSkinStdLabel3"), this);
    QLabel* rights = line("bsSkinStdLabel2", QStringLiteral("版权所有 © 2026 RQ 通信"), this);
    QLabel* maker = line("bsSkinStdLabel1", QStringLiteral("RQ 通信"), this);
    m_version = line("AboutVersion", version(), this);
    m_build = line("AboutBuild", buildDate(), this);
    m_version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_build->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont big = maker->font();
    // The maker line is 1.4 times the label font and bold; a 9 pt font becomes 12.6 pt.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    maker->setFont(big);
    QFont strong = product1->font();
    strong.setBold(true);
    product1->setFont(strong);

    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("bsSkinButton2"));
    ok->setIcon(QIcon(QStringLiteral(":/icons/ok.png")));
    ok->setIconSize(QSize(24, 24));
    ok->setMinimumSize(97, 30);
    ok->setDefault(true);
    // OK only accepts; as the default button it is also pressed by Enter.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* text = new QVBoxLayout;
    text->setSpacing(4);
    text->addWidget(product1);
    text->addWidget(product2);
    text->addWidget(m_version);
    text->addWidget(m_build);
    text->addWidget(rights);
    text->addWidget(maker);
    text->addStretch(1);

    auto* top = new QHBoxLayout;
    top->setSpacing(28);
    top->addWidget(image, 0, Qt::AlignTop);
    top->addLayout(text, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addStretch(1);

    // Giving `this` makes this the dialog's own layout; the inner layouts become its children as
    // they are added.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(32, 16, 20, 12);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);
}

// QStringLiteral needs a string literal, so RQ_VERSION, like RQ_BUILD_DATE below, must be defined
// as one at build time.
QString AboutBox::version() {
    return QStringLiteral(RQ_VERSION);
}

QString AboutBox::buildDate() {
    return QStringLiteral(RQ_BUILD_DATE);
}

void AboutBox::retranslate(const ConfigDocument& document) {
    // The localised version text carries %1 for the version; the build text carries %1 for the
    // date and %2 for the Qt version.
    m_version->setText(document.text(textid::kAboutVersion).arg(version()));
    // The Qt the program runs on, which is what a report of a fault needs.
    m_build->setText(
        document.text(textid::kAboutBuild).arg(buildDate(), QString::fromLatin1(qVersion())));
}

} // namespace rq
