#include "ui/SkinStyles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QStyle>
#include <QStyleFactory>

namespace rq::SkinStyles {

QString styleSheet(int skin) {
    static const char* const kFiles[] = {":/skins/blue.qss", ":/skins/steel.qss",
                                         ":/skins/coffee.qss"};
    if (skin < kFirst || skin > kLast)
        return QString();
    QFile file(QString::fromLatin1(kFiles[skin - kFirst]));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

bool apply(int skin) {
    const QString sheet = styleSheet(skin);
    if (sheet.isEmpty())
        return false;
    // Style sheets draw the same on every platform only over a fully styleable base style.
    if (QApplication::style()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(sheet);
    // A list built before the sheet kept the base style's full-height popup, which hides its
    // scroll bar for good; the sheet's lists scroll, so they show one.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* box = qobject_cast<QComboBox*>(widget))
            box->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    return true;
}

} // namespace rq::SkinStyles
