#pragma once

// Value types of the aligned string grid: enumerations, colours, brushes, fonts and the
// per-place property record. Nothing here knows what the grid shows.

#include <QBrush>
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QPalette>
#include <QString>

#include <optional>

namespace rq {

// Colours are 32-bit values: 0x00BBGGRR for a direct colour, 0xFF0000nn for the system colour
// with index nn. They are kept as numbers so that a stored description reads back unchanged.
using GridColor = quint32;

namespace gridcolor {
constexpr GridColor ActiveCaption = 0xFF000002;
constexpr GridColor Window = 0xFF000005;
constexpr GridColor WindowText = 0xFF000008;
constexpr GridColor Highlight = 0xFF00000D;
constexpr GridColor HighlightText = 0xFF00000E;
constexpr GridColor ButtonFace = 0xFF00000F;
constexpr GridColor ButtonText = 0xFF000012;
constexpr GridColor White = 0x00FFFFFF;
constexpr GridColor Black = 0x00000000;

constexpr bool isSystem(GridColor c) {
    return (c & 0xFF000000u) == 0xFF000000u;
}
constexpr GridColor fromRgb(int r, int g, int b) {
    return static_cast<GridColor>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}
// System colours are taken from the palette; direct colours are read as 0x00BBGGRR.
QColor toQColor(GridColor c, const QPalette& palette);
} // namespace gridcolor

// Values in this order; 0 is alRight and 1 alLeft, as the stored form numbers them.
enum class CellAlign : quint8 { Right = 0, Left = 1, Center = 2, Default = 3 };
enum class WordWrap : quint8 { None = 0, Wrap = 1, Ellipsis = 2, Default = 3 };
// Editability of one place: not set, not editable, editable.
enum class Editability : quint8 { NotSet = 0, No = 1, Yes = 2 };
// Direction of "the next cell" after an edit or a Tab.
enum class NextCell : quint8 {
    RightDown,
    DownRight,
    LeftDown,
    DownLeft,
    LeftUp,
    UpLeft,
    RightUp,
    UpRight
};
// What happens when the next-cell step passes the end of the grid.
enum class LastCell : quint8 { NewColRow, Stop, First, Exit };
enum class Relation : quint8 { Greater, Equal, Less };

// Brush: colour and brush style, numbered 0 solid, 1 clear, 2 horizontal, 3 vertical,
// 4 forward diagonal, 5 backward diagonal, 6 cross, 7 diagonal cross.
struct GridBrush {
    GridColor color = gridcolor::Window;
    int style = 0;

    QBrush toQBrush(const QPalette& palette) const;
    bool operator==(const GridBrush& o) const { return color == o.color && style == o.style; }
    bool operator!=(const GridBrush& o) const { return !(*this == o); }
};

// Font: colour, height (pixels; negative = character height), name, pitch (0 default,
// 1 variable, 2 fixed) and style bits (bit 0 bold, 1 italic, 2 underline, 3 strike-out).
struct GridFont {
    enum Style : quint8 { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };

    GridColor color = gridcolor::WindowText;
    int height = -11;
    QString name;
    int pitch = 0;
    quint8 style = 0;

    QFont toQFont(const QFont& base = QFont()) const;
    static GridFont fromQFont(const QFont& font, GridColor color = gridcolor::WindowText);
    bool operator==(const GridFont& o) const {
        return color == o.color && height == o.height && name == o.name && pitch == o.pitch &&
               style == o.style;
    }
    bool operator!=(const GridFont& o) const { return !(*this == o); }
};

// The display properties of one cell, column, row, fixed column or fixed row. Every field has
// a "not set" value; a record whose fields are all unset is empty and means nothing.
struct CellProperties {
    std::optional<GridBrush> brush;
    std::optional<GridBrush> selectedBrush; // only its colour is used
    std::optional<GridFont> font;
    std::optional<GridFont> selectedFont; // only its colour is used
    CellAlign alignment = CellAlign::Default;
    WordWrap wordWrap = WordWrap::Default;
    Editability editable = Editability::NotSet;

    bool isEmpty() const {
        return !brush && !selectedBrush && !font && !selectedFont &&
               alignment == CellAlign::Default && wordWrap == WordWrap::Default &&
               editable == Editability::NotSet;
    }
    bool operator==(const CellProperties& o) const {
        return brush == o.brush && selectedBrush == o.selectedBrush && font == o.font &&
               selectedFont == o.selectedFont && alignment == o.alignment &&
               wordWrap == o.wordWrap && editable == o.editable;
    }
    bool operator!=(const CellProperties& o) const { return !(*this == o); }
};

// The five property tables.
enum class PropertyLevel : quint8 { Cell, Column, Row, FixedColumn, FixedRow };

// A place that carries properties: a cell (column and row), or one column, row, fixed column
// or fixed row (index in `index`).
struct GridPlace {
    PropertyLevel level = PropertyLevel::Cell;
    int index = 0; // column for cells and columns, row for rows
    int row = 0;   // cells only

    static GridPlace cell(int col, int r) { return {PropertyLevel::Cell, col, r}; }
    static GridPlace column(int col) { return {PropertyLevel::Column, col, 0}; }
    static GridPlace rowAt(int r) { return {PropertyLevel::Row, r, 0}; }
    static GridPlace fixedColumn(int col) { return {PropertyLevel::FixedColumn, col, 0}; }
    static GridPlace fixedRow(int r) { return {PropertyLevel::FixedRow, r, 0}; }
};

// State of a cell being drawn.
enum class GridDrawFlag : quint8 { Selected = 1, Focused = 2, Fixed = 4 };
Q_DECLARE_FLAGS(GridDrawState, GridDrawFlag)

// Options of the grid itself (lines, selection, editing and Tab keys, sizing).
enum class GridOption : quint32 {
    FixedVertLine = 0x1,
    FixedHorzLine = 0x2,
    VertLine = 0x4,
    HorzLine = 0x8,
    RangeSelect = 0x10,
    DrawFocusSelected = 0x20,
    RowSizing = 0x40,
    ColSizing = 0x80,
    Editing = 0x100,
    Tabs = 0x200,
    RowSelect = 0x400,
    AlwaysShowEditor = 0x800,
};
Q_DECLARE_FLAGS(GridOptions, GridOption)

} // namespace rq

Q_DECLARE_OPERATORS_FOR_FLAGS(rq::GridDrawState)
Q_DECLARE_OPERATORS_FOR_FLAGS(rq::GridOptions)
