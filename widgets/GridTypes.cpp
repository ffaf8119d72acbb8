#include "widgets/GridTypes.h"

#include <QFontInfo>

namespace rq {

namespace gridcolor {

QColor toQColor(GridColor c, const QPalette& palette) {
    if (!isSystem(c))
        return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
    switch (c & 0xFF) {
    case 0:  // scroll bar
    case 15: // button face
        return palette.color(QPalette::Button);
    case 1:  // desktop
    case 12: // application workspace
    case 16: // button shadow
        return palette.color(QPalette::Dark);
    case 2:  // active caption
    case 13: // highlight
    case 26: // hot light
    case 27: // gradient active caption
    case 29: // menu highlight
        return palette.color(QPalette::Highlight);
    case 3:  // inactive caption
    case 10: // active border
    case 11: // inactive border
    case 28: // gradient inactive caption
        return palette.color(QPalette::Mid);
    case 4:  // menu
    case 30: // menu bar
        return palette.color(QPalette::Window);
    case 5: // window
        return palette.color(QPalette::Base);
    case 6:  // window frame
    case 21: // dark 3D shadow
        return palette.color(QPalette::Shadow);
    case 7: // menu text
    case 8: // window text
        return palette.color(QPalette::Text);
    case 9:  // caption text
    case 14: // highlight text
        return palette.color(QPalette::HighlightedText);
    case 17: // grey text
        return palette.color(QPalette::Disabled, QPalette::Text);
    case 18: // button text
        return palette.color(QPalette::ButtonText);
    case 19: // inactive caption text
        return palette.color(QPalette::Inactive, QPalette::HighlightedText);
    case 20: // button highlight
        return palette.color(QPalette::Light);
    case 22: // 3D light
        return palette.color(QPalette::Midlight);
    case 23: // info text
        return palette.color(QPalette::ToolTipText);
    case 24: // info background
        return palette.color(QPalette::ToolTipBase);
    default:
        return palette.color(QPalette::Base);
    }
}

} // namespace gridcolor

QBrush GridBrush::toQBrush(const QPalette& palette) const {
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,         Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern,    Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    const Qt::BrushStyle s = (style >= 0 && style < 8) ? styles[style] : Qt::SolidPattern;
    return QBrush(gridcolor::toQColor(color, palette), s);
}

QFont GridFont::toQFont(const QFont& base) const {
    QFont f(base);
    if (!name.isEmpty())
        f.setFamilies({name});
    if (height < 0)
        f.setPixelSize(-height);
    else if (height > 0) // cell height: the character height is about three quarters of it
        f.setPixelSize(qMax(1, height * 3 / 4));
    if (pitch == 2)
        f.setFixedPitch(true);
    f.setBold(style & Bold);
    f.setItalic(style & Italic);
    f.setUnderline(style & Underline);
    f.setStrikeOut(style & StrikeOut);
    return f;
}

GridFont GridFont::fromQFont(const QFont& font, GridColor color) {
    GridFont g;
    g.color = color;
    g.height = -QFontInfo(font).pixelSize();
    g.name = font.family();
    g.pitch = font.fixedPitch() ? 2 : 0;
    g.style = quint8((font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) |
                     (font.underline() ? Underline : 0) | (font.strikeOut() ? StrikeOut : 0));
    return g;
}

} // namespace rq
